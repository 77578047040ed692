#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBusId.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/video/MediaError.h"
#include "engine/video/VideoFrame.h"

namespace engine {

class MediaDecoder;

// Plays one local MP4 clip (H.264 video, AAC sound): the picture on the runtime's unscaled time, the sound
// through the AudioMixer's stream input. Owned by the caller, on the main thread; it must not outlive its
// runtime nor be destroyed from inside one of its own events.
//
// Open() closes what was open and starts a worker that decodes up to the first picture; FirstFrameReady is
// raised on the main thread, during a later frame's update, on every open (a re-open of the same file
// too). Until Play() the player rests on that picture and decodes only a few frames ahead. Pause() keeps
// the picture on screen. At the end IsFinished() turns true and the last picture stays until the next
// Open, Seek or Close. A missing, unreadable, truncated, unsupported or undecodable file raises Error
// instead, and the player keeps whatever picture it had.
//
// On a virtual clock (tests, headless runs) each frame waits for the decoder to deliver the picture due at
// that frame's time, so a run shows the same pictures whatever the machine's speed; on the real clock it
// never waits and late pictures are skipped. Either way a decoder that gives no answer for 10 s raises
// Error(Timeout) rather than hanging.
//
// Volume and mute belong to the player and stay across opens. A surface reads CurrentFrame() and re-uploads
// it when FrameSerial() has changed.
class MediaPlayer {
public:
    explicit MediaPlayer(Runtime& runtime, AudioBusId bus = AudioMixer::MasterBus);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void Open(const std::filesystem::path& file, bool autoPlay = false);
    // Stops decoding and sound and frees the decoder; the player shows nothing.
    void Close();
    // Starts or continues from the current position; on a finished clip, starts again from the beginning.
    void Play();
    void Pause();
    // Moves to the picture shown at `seconds`; FinishedSeeking is raised once it is displayable. Ignored
    // until the first picture is ready.
    void Seek(double seconds);
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

    bool IsOpen() const { return decoder_ != nullptr; }
    // Play was asked for, the first picture is up, and the clip has not ended or failed.
    bool IsPlaying() const;
    bool IsFinished() const { return finished_; }
    // The open file raised Error (until the next Open or Close).
    bool HasFailed() const { return failed_; }
    // Seconds from the first picture.
    double Position() const { return position_; }
    // The container's duration, 0 until known.
    double Duration() const;

    // The picture to show now, or nullptr (nothing open yet, or closed).
    const VideoFrame* CurrentFrame() const { return current_ ? &*current_ : nullptr; }
    // Changes whenever CurrentFrame() does.
    uint64_t FrameSerial() const { return frameSerial_; }

    // Expires when the player is destroyed, so a holder of a plain pointer (a surface) can tell it is gone.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    Event<> FirstFrameReady;
    Event<> FinishedSeeking;
    Event<const MediaError&> Error;

private:
    enum class Raise { FirstFrame, Seeked, Error };
    void Tick();
    void PresentDueFrames();
    void Present(VideoFrame frame);
    void Fail(MediaError error);
    void SyncAudio();

    Runtime& runtime_;
    Runtime::PhaseId tick_ = 0;
    bool lockstep_;
    std::shared_ptr<AudioStream> audio_;
    std::unique_ptr<MediaDecoder> decoder_;
    std::filesystem::path file_;
    std::optional<VideoFrame> current_;
    uint64_t frameSerial_ = 0;
    bool opening_ = false;
    bool autoPlay_ = false;
    bool playing_ = false;
    bool seeking_ = false;
    bool finished_ = false;
    bool failed_ = false;
    double position_ = 0.0;
    float volume_ = 1.0f;
    bool muted_ = false;
    std::optional<MediaError> error_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace engine
