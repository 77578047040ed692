#pragma once
#include "UI/Buttons/UIButton.h"
#include "UI/Views/ViewNames.h"
#include "UI/Views/ViewService.h"

namespace app {

// Opens `view`, closing the one shown. Ignores taps for half a second after one, so a double tap opens once.
class OpenViewButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, ViewService>;
    static constexpr double UnlockDelay = 0.5;

    ViewNames view = ViewNames::None;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, ViewService& viewService);

protected:
    engine::Task<> DoClickAction() override;

private:
    engine::Task<> StartUnlockDelay();

    ViewService* viewService_ = nullptr;
};

}  // namespace app
