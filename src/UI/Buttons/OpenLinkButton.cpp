/*
 * On a click, hands the link to the device, directly or as the callback of a parental check.
 */
#include "UI/Buttons/OpenLinkButton.h"

namespace app {

void OpenLinkButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                               ParentalGateService& parentalGate, IDevice& device) {
    UIButton::Construct(audioService, disabler);
    parentalGate_ = &parentalGate;
    device_ = &device;
}

engine::Task<> OpenLinkButton::DoClickAction() {
    if (!device_) co_return;
    IDevice* device = device_;
    std::string link = this->link;
    if (isNeededParentalControl && parentalGate_) {
        // Captures copies instead of the button, so the callback does not depend on the button
        // still existing.
        parentalGate_->CheckParental([device, link] { device->OpenURL(link); }).Forget();
    } else {
        device->OpenURL(link);
    }
}

}  // namespace app
