/*
 * Turns a sound name into a ready SoundClipHandle: it builds the key, awaits the loader, then sets
 * up a free or new pooled object. An object becomes free again when its clip is cleared, not by
 * any call here. Focus loss and return work over the same pool.
 */
#include "Services/Audio/SoundClipsFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace app {

// Safe to repeat: TakeFree calls it too, so a missing root is made on demand.
void SoundClipsFactory::Initialize() {
    if (!root_) root_ = &engine::SceneManager::Current().PersistentScene().CreateObject(RootName);
}

std::string SoundClipsFactory::Key(AudioName audioName, bool localized) const {
    std::string key(ToString(audioName));
    // With a language named "UK", the name "Flowers1" gives "Flowers1_UK".
    if (localized) key += "_" + language_.CurrentLanguageName();
    return key;
}

engine::Task<SoundClipHandle> SoundClipsFactory::Create(AudioName audioName, SoundSource source, bool loop,
                                                        bool localized) {
    std::string key = Key(audioName, localized);
    auto clip = co_await loader_.Load(key);
    // TakeFree does not mark the object as taken; Setup does. No wait may come between the two, or
    // another Create could pick the same object.
    SoundClip& sound = TakeFree();
    sound.Setup(std::move(clip), source, loop, key);
    sound.GetGameObject().SetName("AudioSource_" + key);
    co_return SoundClipHandle(sound);
}

SoundClip& SoundClipsFactory::TakeFree() {
    for (auto& ref : playingSourcesPool_) {
        // References to destroyed objects are passed over and stay in the list.
        if (ref && !ref->Active()) return *ref;
    }
    Initialize();
    auto& object = root_->CreateChild("AudioSource");
    auto& sound = object.AddComponent<SoundClip>();
    playingSourcesPool_.emplace_back(&sound);
    return sound;
}

void SoundClipsFactory::PausePlayingSoundSources() {
    for (auto& ref : playingSourcesPool_) {
        if (ref && ref->Active() && ref->IsPlaying()) {
            ref->PauseForFocus();
            // Kept as a handle, so an object that serves another sound by the time focus returns
            // is left alone.
            pausedByFocus_.emplace_back(*ref);
        }
    }
}

void SoundClipsFactory::ResumeAllSoundSources() {
    engine::Log::Error("Resume All Sound Sources");
    // The list is emptied before anything is resumed, so each focus loss starts a fresh one.
    auto paused = std::move(pausedByFocus_);
    pausedByFocus_.clear();
    for (auto& handle : paused)
        if (auto* clip = handle.Get(); clip && clip->IsPausedByFocus()) clip->Resume();
}

}  // namespace app
