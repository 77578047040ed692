#pragma once
#include <vector>

#include "Common/AudioName.h"
#include "Common/SoundSource.h"
#include "Services/Language/ICurrentLanguage.h"
#include "Services/Audio/ISoundLoader.h"
#include "Services/Audio/SoundClipHandle.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// The pool of sound objects under the persistent root "AudioSources" (made by the initialise hook); the
// pool never shrinks and hands out its first free object. The object is taken in the same step as the
// load ends, so loads in flight together never share one.
class SoundClipsFactory final : public engine::IInitializable {
public:
    static constexpr const char* RootName = "AudioSources";
    using Inject = engine::Deps<ICurrentLanguage, ISoundLoader>;
    using Interfaces = engine::Types<engine::IInitializable>;

    SoundClipsFactory(ICurrentLanguage& language, ISoundLoader& loader) : language_(language), loader_(loader) {}

    void Initialize() override;
    engine::GameObject* Root() const { return root_.Get(); }

    // Fails with the loader's error when the key has no sound; nothing is taken from the pool then.
    engine::Task<SoundClipHandle> Create(AudioName audioName, SoundSource source, bool loop, bool localized);
    // The key of a sound: its name, or its name, "_" and the UI language's name.
    std::string Key(AudioName audioName, bool localized) const;
    // Lets go of the loaded data of the sound of that key (a sound's Name()).
    void Release(const std::string& key) { loader_.Release(key); }

    // Focus lost: pauses the sounds that are playing and remembers them.
    void PausePlayingSoundSources();
    // Focus regained: resumes what focus loss paused, and nothing the player paused on purpose, before the
    // loss or while the focus was away.
    void ResumeAllSoundSources();

    const std::vector<engine::Ref<SoundClip>>& Pool() const { return playingSourcesPool_; }

private:
    SoundClip& TakeFree();

    ICurrentLanguage& language_;
    ISoundLoader& loader_;
    engine::Ref<engine::GameObject> root_;
    std::vector<engine::Ref<SoundClip>> playingSourcesPool_;
    std::vector<SoundClipHandle> pausedByFocus_;
};

}  // namespace app
