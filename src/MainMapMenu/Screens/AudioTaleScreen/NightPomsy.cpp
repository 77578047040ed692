/*
 * Loads a yawn in the background on construction and plays it alongside the base class's trigger.
 * Until the load ends the handle tests false, so the action runs without sound.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/NightPomsy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

void NightPomsy::Construct(AudioService& audioService, ScreensScroller& screensScroller) {
    audioService_ = &audioService;
    screenChanging_ = screensScroller.OnScreenChanging.Subscribe([this](MenuScreen&) {
        if (soundClip_) soundClip_.Fade(0.0f, 0.5f).Forget();
    });
    LoadYawn().Forget();
}

engine::Task<> NightPomsy::LoadYawn() {
    // A clip arriving after destruction is cleared below, because OnDestroy has already run.
    engine::Ref<NightPomsy> self(this);
    auto yawn = co_await audioService_->GetSoundClip(AudioName::ChildYawnTiredMoody, SoundSource::MainMenu, false, false);
    if (!self) {
        yawn.Clear();
        co_return;
    }
    soundClip_ = yawn;
}

void NightPomsy::OnDestroy() {
    screenChanging_.Reset();
    soundClip_.Clear();
}

void NightPomsy::PlayAnimation() {
    // A scroll may have left the clip faded to zero.
    if (soundClip_) soundClip_.Fade(1.0f, 0.2f).Forget();
    NightCharacter::PlayAnimation();
    if (GetGameObject().ActiveInHierarchy() && soundClip_) soundClip_.Play(1.0f, false, false).Forget();
}

}  // namespace app
