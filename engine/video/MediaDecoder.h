#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/AudioStream.h"
#include "engine/video/MediaError.h"
#include "engine/video/VideoFrame.h"

namespace engine {

// MediaPlayer's worker: one thread that opens a local MP4 (H.264 video, AAC sound), then decodes ahead
// into a short queue of pictures and into the player's audio stream, and waits when both are full, so an
// idle or paused player holds only a few frames. Every method is for the owning thread and thread-safe;
// the destructor stops and joins the worker (a few milliseconds at most).
class MediaDecoder {
public:
    static constexpr size_t QueueCapacity = 3;

    // `audio` may be null: the sound is then not decoded.
    MediaDecoder(std::filesystem::path file, std::shared_ptr<AudioStream> audio);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    std::optional<MediaError> Error() const;
    // Every picture up to the end of the stream (from the last seek) has been queued.
    bool EndOfStream() const;
    // Just past the last picture's display time; meaningful once EndOfStream().
    double EndTime() const;
    // The container's duration in seconds, 0 until known.
    double Duration() const;
    std::optional<double> NextFrameTime() const;
    std::optional<VideoFrame> PopFrame();
    // Drops the queue and makes the worker restart at the picture shown at `seconds`.
    void Seek(double seconds);
    // Blocks until a picture is queued, the stream ends or fails, or `timeoutSeconds` pass; false on timeout.
    bool WaitForFrame(double timeoutSeconds);

private:
    struct Av;
    struct Failure;
    void Run();
    void Open();
    void Loop();
    void DoSeek(double target);
    void SendVideo(const void* packet);
    void DrainVideo();
    void HandleVideoFrame();
    void DecodeAudio(const void* packet);
    void WriteAudio(const float* samples, size_t frames);
    void Push(VideoFrame frame);
    static int Interrupt(void* self);

    const std::filesystem::path file_;
    const std::shared_ptr<AudioStream> audio_;
    std::unique_ptr<Av> av_;

    mutable std::mutex mutex_;
    std::condition_variable workerWake_;
    std::condition_variable mainWake_;
    std::deque<VideoFrame> queue_;
    std::optional<MediaError> error_;
    bool stop_ = false;
    std::atomic<bool> interrupt_{false};
    bool eos_ = false;
    double endTime_ = 0.0;
    double duration_ = 0.0;
    uint64_t seekSerial_ = 0;
    double seekTarget_ = 0.0;

    // Worker-only state.
    uint64_t handledSerial_ = 0;
    double discardBefore_ = 0.0;
    bool discarding_ = false;
    double audioFrom_ = 0.0;
    std::optional<VideoFrame> lastSkipped_;
    double lastTime_ = 0.0;
    int videoErrors_ = 0;

    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
