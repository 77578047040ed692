/*
 * Copies the main camera's position on waking if asked to, then switches its own camera's object
 * on or off after each state change heard between Initialize and Dispose.
 */
#include "Cameras/CameraAutoDisabler.h"

#include "engine/scene/GameObject.h"

namespace app {

void CameraAutoDisabler::Awake() {
    if (!synchronizePosition) return;
    auto* own = camera.Get();
    auto* main = engine::Camera::Main();
    // Skipped when this camera is itself the main one or either is missing.
    if (own && main && main != own) own->GetTransform().SetPosition(main->GetTransform().Position());
}

void CameraAutoDisabler::Initialize() {
    if (!appStateMachine_) return;
    stateChanged_ =
        appStateMachine_->OnStateChanged.Subscribe([this](const ChangedStateData& data) { UpdateCameraState(data); });
}

// The handler captures this, so the subscription must end before the component goes.
void CameraAutoDisabler::Dispose() { stateChanged_.Reset(); }

void CameraAutoDisabler::UpdateCameraState(const ChangedStateData&) {
    auto* own = camera.Get();
    if (!own || !appStateMachine_) return;
    own->GetGameObject().SetActive(appStateMachine_->CurrentState() == applicationState);
}

}  // namespace app
