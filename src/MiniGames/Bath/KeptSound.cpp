/*
 * Starts a sound and keeps its handle across a load that may outlast the asking tool. Both start
 * methods filter out repeated requests and launch Start without waiting; it fills the shared state
 * when the clip arrives, and Stop and Clear act on that clip.
 */
#include "MiniGames/Bath/KeptSound.h"

#include "engine/core/Log.h"

namespace app::bath {

void KeptSound::StartUnlessPlaying(AudioService& audio, Options options, engine::CancellationToken owner) {
    if (state_->pending || state_->clip.IsPlaying()) return;
    Start(state_, audio, options, std::move(owner), nullptr).Forget();
}

void KeptSound::StartOnce(AudioService& audio, Options options, engine::CancellationToken owner,
                          std::function<void()> onStarted) {
    if (state_->started) return;
    // Set before loading begins, so calls made during the load are ignored too.
    state_->started = true;
    Start(state_, audio, options, std::move(owner), std::move(onStarted)).Forget();
}

engine::Task<> KeptSound::Start(std::shared_ptr<State> state, AudioService& audio, Options options,
                                engine::CancellationToken owner, std::function<void()> onStarted) {
    // Covers the loading time, when IsPlaying() alone would let a second start through.
    state->pending = true;
    // A sound kept without auto-clear still holds its pooled object: free it before taking another.
    state->clip.Clear();
    SoundClipHandle clip;
    try {
        clip = co_await audio.Play(options.name, options.channel, options.loop, options.volume, options.withFadeIn,
                                   options.autoClear);
    } catch (const std::exception& e) {
        // Lets StartUnlessPlaying try again on its next call.
        state->pending = false;
        engine::Log::Warning("A bath sound cannot start: {}", e.what());
        co_return;
    }
    state->pending = false;
    if (owner.IsCancellationRequested()) {
        clip.Clear();
        co_return;
    }
    state->clip = clip;
    if (onStarted) onStarted();
}

void KeptSound::Stop() {
    state_->started = false;
    state_->clip.Stop();
}

void KeptSound::Clear() {
    state_->started = false;
    state_->clip.Clear();
    // Unlike Stop, also drops the handle, so later calls find an empty one.
    state_->clip = {};
}

}  // namespace app::bath
