#include "UI/Buttons/OpenViewButton.h"

#include "UI/Views/ViewService.h"
#include "engine/tasks/Delay.h"

namespace app {

void OpenViewButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                               ViewService& viewService) {
    UIButton::Construct(audioService, disabler);
    viewService_ = &viewService;
}

engine::Task<> OpenViewButton::DoClickAction() {
    SetBlock(true);
    StartUnlockDelay().Forget();
    if (viewService_) co_await viewService_->PlayView(view, {}, true);
}

engine::Task<> OpenViewButton::StartUnlockDelay() {
    // Tied to the button: a button that goes while locked is not written to afterwards.
    co_await engine::Delay(UnlockDelay, DestroyToken());
    SetBlock(false);
}

}  // namespace app
