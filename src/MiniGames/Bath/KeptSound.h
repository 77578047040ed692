#pragma once
#include <memory>

#include "Services/Audio/AudioService.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// A working sound a bath tool keeps to stop later. The handle is the audio service's generation-checked
// one, so once the sound's pooled object serves another sound the handle does nothing. A sound kept
// without auto-clear is cleared before the next one starts, and Clear (the tool going) frees whatever is
// kept, so the pool does not grow with each bath. A start still loading when its owner goes frees its sound.
class KeptSound {
public:
    struct Options {
        AudioName name = AudioName::BathWashing;
        SoundSource channel = SoundSource::MainMenu;
        bool loop = false;
        float volume = 1.0f;
        bool withFadeIn = false;
        bool autoClear = true;
    };

    // Starts the sound unless a start is pending or the kept sound plays (a sound asked for every frame).
    void StartUnlessPlaying(AudioService& audio, Options options, engine::CancellationToken owner);
    // Starts the sound unless started since the last Stop; `onStarted` runs once it plays.
    void StartOnce(AudioService& audio, Options options, engine::CancellationToken owner,
                   std::function<void()> onStarted = nullptr);
    void Stop();
    void Clear();

    const SoundClipHandle& Clip() const { return state_->clip; }
    bool Started() const { return state_->started; }

private:
    struct State {
        SoundClipHandle clip;
        bool pending = false;
        bool started = false;
    };
    static engine::Task<> Start(std::shared_ptr<State> state, AudioService& audio, Options options,
                                engine::CancellationToken owner, std::function<void()> onStarted);

    // Shared with a start in flight, so it may outlive the tool that asked.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace app::bath
