/*
 * Alternates between resting and armed through isFirstClick_: one tap arms the button, the next
 * blocks it and opens the view, and the unlock timer returns it to rest.
 */
#include "UI/Buttons/TwoTapViewButton.h"

#include "UI/Views/ViewService.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

void TwoTapViewButton::Awake() {
    if (!image) image = GetComponent<engine::Graphic>();
    SetAlpha(transparentAlpha);
}

void TwoTapViewButton::SetAlpha(float alpha) {
    if (image) image->SetAlpha(alpha);
}

engine::Task<> TwoTapViewButton::DoClickAction() {
    if (isFirstClick_) {
        isFirstClick_ = false;
        SetAlpha(fullAlpha_);
        co_return;
    }
    SetBlock(true);
    // Not awaited, so the lock is timed from the tap and not from the end of OpenView.
    StartUnlockDelay().Forget();
    co_await OpenView();
}

engine::Task<> TwoTapViewButton::OpenView() {
    if (viewService_) co_await viewService_->PlayView(view, {}, true);
}

engine::Task<> TwoTapViewButton::StartUnlockDelay() {
    SetAlpha(transparentAlpha);
    // The token ties this wait to the button, whose members are written next.
    co_await engine::Delay(UnlockDelay(), DestroyToken());
    isFirstClick_ = true;
    SetBlock(false);
}

}  // namespace app
