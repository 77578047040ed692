#include "Services/Audio/BackgroundMusic.h"

namespace app {

void BackgroundMusic::Start() {
    if (playOnStart) Play().Forget();
}

engine::Task<> BackgroundMusic::Play() { return PlayFor(engine::Ref<BackgroundMusic>(this)); }

engine::Task<> BackgroundMusic::PlayFor(engine::Ref<BackgroundMusic> self) {
    if (!self->soundClip_) {
        auto loaded = co_await self->audioService_->GetSoundClip(self->clip, self->source, true, false);
        if (!self) {
            // The scene went while the music loaded: free the object at once.
            loaded.Clear();
            co_return;
        }
        self->soundClip_ = loaded;
    }
    auto music = self->soundClip_;
    co_await music.Play(1.0f, self->withFadeIn, true);
}

}  // namespace app
