#pragma once
#include "Platform/IDevice.h"
#include "Platform/ILocalization.h"
#include "Services/FirebaseServices/FirebaseRemoteConfigsService.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app {

// The settings view's support button: a press opens the support mail in the mail application, in the
// current language, to the support address of the remote configuration. It reacts on the press itself and
// stops reacting for good once blocked.
class SupportButton : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<FirebaseRemoteConfigsService, ILocalization, IDevice>;
    void Construct(FirebaseRemoteConfigsService& remoteConfig, ILocalization& localization, IDevice& device);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void BlockInput() { isBlocked_ = true; }
    bool IsBlocked() const { return isBlocked_; }

    // False when the device refused the mail.
    bool SendEmail();

private:
    FirebaseRemoteConfigsService* remoteConfig_ = nullptr;
    ILocalization* localization_ = nullptr;
    IDevice* device_ = nullptr;
    bool isBlocked_ = false;
};

}  // namespace app
