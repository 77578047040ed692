#include "UI/Buttons/CloseMiniGameButton.h"

#include "engine/scene/GameObject.h"

namespace app {

void CloseMiniGameButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                                    IMiniGameLifeCycle& miniGameLifeCycle, ViewService& viewService) {
    UIButton::Construct(audioService, disabler);
    SetViewService(viewService);
    miniGameLifeCycle_ = &miniGameLifeCycle;
    // The subscription ends with the button, which goes with the same scene as the life cycle.
    finished_ = miniGameLifeCycle.OnFinished().Subscribe([this] { GetGameObject().SetActive(false); });
}

engine::Task<> CloseMiniGameButton::OpenView() {
    if (view != ViewNames::None || !miniGameLifeCycle_) return TwoTapViewButton::OpenView();
    return miniGameLifeCycle_->Close();
}

}  // namespace app
