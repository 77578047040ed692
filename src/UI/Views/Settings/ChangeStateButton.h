#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app {

// The settings view's button that plays the onboarding again. It reacts on the press itself, with none of
// UIButton's filters, and stops reacting for good once blocked.
class ChangeStateButton : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<AppStateMachine>;
    void Construct(AppStateMachine& appStateMachine) { appStateMachine_ = &appStateMachine; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void BlockInput() { isBlocked_ = true; }
    bool IsBlocked() const { return isBlocked_; }

private:
    AppStateMachine* appStateMachine_ = nullptr;
    bool isBlocked_ = false;
};

}  // namespace app
