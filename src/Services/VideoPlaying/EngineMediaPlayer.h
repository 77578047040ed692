/*
 * Adapts the engine's media player to the interface the clip services use, by forwarding each call
 * to a player held by value. The wrapper and its engine player therefore share one lifetime.
 */
#pragma once
#include "Services/VideoPlaying/IMediaPlayer.h"
#include "engine/video/MediaPlayer.h"

namespace app {

// A pooled player over the engine's FFmpeg player; a surface draws Engine()'s current frame.
class EngineMediaPlayer final : public IMediaPlayer {
public:
    explicit EngineMediaPlayer(engine::Runtime& runtime, engine::AudioBusId bus = engine::AudioMixer::MasterBus)
        : player_(runtime, bus) {}

    void Open(const std::filesystem::path& file, bool autoPlay) override { player_.Open(file, autoPlay); }
    void Close() override { player_.Close(); }
    void Play() override { player_.Play(); }
    void Pause() override { player_.Pause(); }
    void Seek(double seconds) override { player_.Seek(seconds); }
    void SetVolume(float volume) override { player_.SetVolume(volume); }
    void SetMuted(bool muted) override { player_.SetMuted(muted); }
    bool IsFinished() const override { return player_.IsFinished(); }
    bool IsPlaying() const override { return player_.IsPlaying(); }
    // A picture exists exactly when the engine player has a current frame.
    bool HasPicture() const override { return player_.CurrentFrame() != nullptr; }

    // The engine player's own events are handed out by reference, so subscribers attach to them
    // directly and nothing is relayed here.
    engine::Event<>& FirstFrameReady() override { return player_.FirstFrameReady; }
    engine::Event<>& FinishedSeeking() override { return player_.FinishedSeeking; }
    engine::Event<const engine::MediaError&>& Error() override { return player_.Error; }

    // The pointer a surface takes from here is valid only while this wrapper lives.
    engine::MediaPlayer& Engine() { return player_; }

private:
    engine::MediaPlayer player_;
};

}  // namespace app
