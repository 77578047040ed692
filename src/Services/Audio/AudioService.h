#pragma once
#include <array>
#include <vector>

#include "Common/AudioName.h"
#include "Common/SoundSource.h"
#include "Services/Audio/SoundClipHandle.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "engine/di/Deps.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace app {

// Plays every sound of the app on a channel, so a part of the app can mute, fade, pause or stop its sounds
// together. Play returns as soon as the sound has started; the sound goes on by itself and, by default,
// frees its pooled object when it ends. Channel operations act on the sounds handed out and still in use.
class AudioService {
public:
    using Inject = engine::Deps<SoundClipsFactory>;
    explicit AudioService(SoundClipsFactory& factory) : factory_(factory) {}

    engine::Task<SoundClipHandle> Play(AudioName audioName, SoundSource soundSource, bool loop = false,
                                       float volume = 1.0f, bool withFadeIn = false, bool autoClear = true);
    engine::Task<SoundClipHandle> PlayLocalized(AudioName audioName, SoundSource soundSource, bool loop = false,
                                                float volume = 1.0f, bool withFadeIn = false, bool autoClear = true);
    // Complete when the sound has ended; a paused sound has not.
    engine::Task<> PlayAndWait(AudioName audioName, SoundSource soundSource, bool loop = false, float volume = 1.0f,
                               bool withFadeIn = false, bool autoClear = true);
    engine::Task<> PlayLocalizedAndWait(AudioName audioName, SoundSource soundSource, bool loop = false,
                                        float volume = 1.0f, bool withFadeIn = false, bool autoClear = true);
    // Loaded and set up, not started.
    engine::Task<SoundClipHandle> GetSoundClip(AudioName audioName, SoundSource soundSource, bool loop = false,
                                               bool localized = false);
    engine::Task<SoundClipHandle> GetLocalized(AudioName audioName, SoundSource soundSource, bool loop = false);

    // Lets go of the loaded data of the sound of that key (a handle's Name()), for sounds too long to keep;
    // sounds playing it keep it until they are cleared.
    void ReleaseSound(const std::string& key) { factory_.Release(key); }

    void StopAll(SoundSource source);
    void FadeAll(SoundSource source, float value);
    void MuteAll(SoundSource source, bool withFade = true);
    void UnmuteAll(SoundSource source);
    void PauseAll(SoundSource source);
    void UnpauseAll(SoundSource source);
    // The map's music, the channel's clip named "MenuBack".
    void MuteMain(SoundSource source);
    void UnmuteMain(SoundSource source);

    // Raised at each Play request, before the sound loads (diagnostics and tests listen).
    engine::Event<AudioName, SoundSource> OnPlayRequested;

    // Whether the channel's last request was a mute (the application states ask; nothing plays by it).
    bool IsMuted(SoundSource source) const { return muted_[static_cast<size_t>(source)]; }

private:
    engine::Task<SoundClipHandle> Start(AudioName audioName, SoundSource soundSource, bool loop, float volume,
                                        bool withFadeIn, bool autoClear, bool localized);
    std::vector<SoundClipHandle> Channel(SoundSource source);
    SoundClipHandle MainClip(SoundSource source);

    SoundClipsFactory& factory_;
    std::vector<SoundClipHandle> activeClips_;
    bool mainMuted_ = false;
    std::array<bool, EnumCount<SoundSource>()> muted_{};
};

}  // namespace app
