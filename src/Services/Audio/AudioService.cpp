/*
 * Obtains sounds from the factory, starts them and keeps a handle to each for the channel
 * operations. The Play variants go through Start, which calls GetSoundClip; the waiting ones then
 * await the sound's end. Stopping, fading, muting and pausing go through Channel, which first
 * drops handles no longer in use.
 */
#include "Services/Audio/AudioService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace app {

// The handle is recorded only after the factory has delivered, so a channel operation made during
// loading does not reach this sound.
engine::Task<SoundClipHandle> AudioService::GetSoundClip(AudioName audioName, SoundSource soundSource, bool loop,
                                                         bool localized) {
    auto clip = co_await factory_.Create(audioName, soundSource, loop, localized);
    activeClips_.push_back(clip);
    co_return clip;
}

engine::Task<SoundClipHandle> AudioService::GetLocalized(AudioName audioName, SoundSource soundSource, bool loop) {
    return GetSoundClip(audioName, soundSource, loop, true);
}

engine::Task<SoundClipHandle> AudioService::Start(AudioName audioName, SoundSource soundSource, bool loop, float volume,
                                                  bool withFadeIn, bool autoClear, bool localized) {
    // Raised before the first wait, so listeners hear of a request even if its loading fails.
    OnPlayRequested.Raise(audioName, soundSource);
    auto clip = co_await GetSoundClip(audioName, soundSource, loop, localized);
    // Playback is not awaited here; otherwise the caller would get the handle only after the sound
    // had ended.
    clip.Play(volume, withFadeIn, autoClear).Forget();
    co_return clip;
}

engine::Task<SoundClipHandle> AudioService::Play(AudioName audioName, SoundSource soundSource, bool loop, float volume,
                                                 bool withFadeIn, bool autoClear) {
    return Start(audioName, soundSource, loop, volume, withFadeIn, autoClear, false);
}

engine::Task<SoundClipHandle> AudioService::PlayLocalized(AudioName audioName, SoundSource soundSource, bool loop,
                                                          float volume, bool withFadeIn, bool autoClear) {
    return Start(audioName, soundSource, loop, volume, withFadeIn, autoClear, true);
}

engine::Task<> AudioService::PlayAndWait(AudioName audioName, SoundSource soundSource, bool loop, float volume,
                                         bool withFadeIn, bool autoClear) {
    auto clip = co_await Start(audioName, soundSource, loop, volume, withFadeIn, autoClear, false);
    // Start returns once playback has begun, so the end needs this second wait. A looping sound
    // keeps it waiting until stopped.
    co_await clip.GetPlayAwaiter();
}

engine::Task<> AudioService::PlayLocalizedAndWait(AudioName audioName, SoundSource soundSource, bool loop, float volume,
                                                  bool withFadeIn, bool autoClear) {
    auto clip = co_await Start(audioName, soundSource, loop, volume, withFadeIn, autoClear, true);
    co_await clip.GetPlayAwaiter();
}

// Drops the inactive handles of all channels, then returns copies of this channel's. Callers walk
// that separate list, so changes to activeClips_ meanwhile do not disturb their loop.
std::vector<SoundClipHandle> AudioService::Channel(SoundSource source) {
    std::erase_if(activeClips_, [](const SoundClipHandle& c) { return !c.Active(); });
    std::vector<SoundClipHandle> channel;
    for (auto& c : activeClips_)
        if (c.Source() == source) channel.push_back(c);
    return channel;
}

void AudioService::StopAll(SoundSource source) {
    engine::Log::Error("StopAll");
    for (auto& c : Channel(source)) c.Stop();
}

void AudioService::FadeAll(SoundSource source, float value) {
    for (auto& c : Channel(source)) c.Fade(value, 1.0f).Forget();
}

void AudioService::MuteAll(SoundSource source, bool withFade) {
    // Only records the request: sounds started later on this channel are not silenced by it.
    muted_[static_cast<size_t>(source)] = true;
    // Without a fade the volume still goes through Fade, over 0.01 instead of 1.0.
    for (auto& c : Channel(source)) c.Fade(0.0f, withFade ? 1.0f : 0.01f).Forget();
}

void AudioService::UnmuteAll(SoundSource source) {
    muted_[static_cast<size_t>(source)] = false;
    // Each sound returns to its own PlayVolume(), not to a common level.
    for (auto& c : Channel(source)) c.Fade(c.PlayVolume(), 1.0f).Forget();
}

void AudioService::PauseAll(SoundSource source) {
    for (auto& c : Channel(source)) c.Pause();
}

void AudioService::UnpauseAll(SoundSource source) {
    for (auto& c : Channel(source)) c.Resume();
}

// Gives an empty handle when the channel has no such clip, so callers test it before use.
SoundClipHandle AudioService::MainClip(SoundSource source) {
    for (auto& c : Channel(source))
        if (c.Name() == ToString(AudioName::MenuBack)) return c;
    return {};
}

void AudioService::MuteMain(SoundSource source) {
    auto main = MainClip(source);
    // Music already at zero volume is left alone and mainMuted_ stays as it was, so silence made
    // by MuteAll does not count as a mute of the main clip.
    if (!main || main.Volume() <= 0.0f) return;
    engine::Log::Info("MuteMain: {}", main.Name());
    main.Fade(0.0f, 0.01f).Forget();
    mainMuted_ = true;
}

void AudioService::UnmuteMain(SoundSource source) {
    // Does nothing until MuteMain has actually silenced the music.
    if (!mainMuted_) return;
    if (auto main = MainClip(source)) main.Fade(main.PlayVolume(), 1.0f).Forget();
}

}  // namespace app
