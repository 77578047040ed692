/*
 * Turns a press into a support mail, reading the address and both texts at that moment rather than
 * at injection.
 */
#include "UI/Views/Settings/SupportButton.h"

#include "UI/Views/Settings/SupportMail.h"

namespace app {

void SupportButton::Construct(FirebaseRemoteConfigsService& remoteConfig, ILocalization& localization,
                              IDevice& device) {
    remoteConfig_ = &remoteConfig;
    localization_ = &localization;
    device_ = &device;
}

void SupportButton::OnPointerDown(const engine::PointerEventData&) {
    if (!isBlocked_) SendEmail();
}

bool SupportButton::SendEmail() {
    // Null until Construct has run; a press before that sends nothing and SendEmail gives false.
    if (!remoteConfig_ || !localization_ || !device_) return false;
    return SupportMail::Open(*device_, remoteConfig_->GetSupportLink(), localization_->GetTerm(SupportMail::HeaderKey),
                             localization_->GetTerm(SupportMail::BodyKey));
}

}  // namespace app
