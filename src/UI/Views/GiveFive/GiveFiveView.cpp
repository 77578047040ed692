/*
 * Plays the reward in two stages: ShowCharacter runs from Start, and GiveFiveAndClose runs from a
 * tap. canClose_ joins them, as it opens once the first stage is over.
 */
#include "UI/Views/GiveFive/GiveFiveView.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

void GiveFiveView::Construct(AudioService& audioService) { audioService_ = &audioService; }

void GiveFiveView::Start() {
    if (blur) blurClicked_ = blur->OnClicked.Subscribe([this] { PlayFadeAnimation(); });
    ShowCharacter().Forget();
}

engine::Task<> GiveFiveView::ShowCharacter() {
    engine::CancellationToken token = DestroyToken();
    if (blur) co_await blur->Show();
    // Stops before any member is touched if the view went away during the fade.
    token.ThrowIfCancellationRequested();
    if (audioService_) audioService_->Play(AudioName::CartoonWin, SoundSource::View).Forget();
    if (animator) {
        animator->GetGameObject().SetActive(true);
        animator->SetAnimation(0, "appear", false);
        // Queued behind "appear" on the same track, so the idle loop follows it.
        animator->AddAnimation(0, "idle", true);
    }
    co_await engine::Delay(CanCloseDelay, token);
    canClose_ = true;
}

void GiveFiveView::PlayFadeAnimation() {
    if (!canClose_) return;
    // Cleared before the wait, so a second tap cannot start another close.
    canClose_ = false;
    GiveFiveAndClose().Forget();
}

engine::Task<> GiveFiveView::GiveFiveAndClose() {
    if (animator) animator->SetAnimation(0, "click", false);
    co_await engine::Delay(ClickDuration, DestroyToken());
    Close();
}

}  // namespace app
