#pragma once
#include <string>

#include "Platform/IDevice.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/ParentalGate/ParentalGateService.h"

namespace app {

// Opens an outside address, behind the parental gate when isNeededParentalControl is set (a wrong answer
// opens nothing). The tap completes at once either way.
class OpenLinkButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, ParentalGateService, IDevice>;
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, ParentalGateService& parentalGate,
                   IDevice& device);

    std::string link;
    bool isNeededParentalControl = false;

protected:
    engine::Task<> DoClickAction() override;

private:
    ParentalGateService* parentalGate_ = nullptr;
    IDevice* device_ = nullptr;
};

}  // namespace app
