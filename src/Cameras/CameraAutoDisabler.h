#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

// Keeps a stacked scene's camera on only while the app is in one state: after each completed state change
// the camera's object is active exactly when the current state is applicationState. Until the first change
// after the scene's container has initialised, the camera keeps the activity the scene gave it. With
// synchronizePosition the camera takes the main camera's position once, when this component is created.
// Bind it with CameraInject so the scene container runs its hooks. Keep it off the camera's own object:
// switching that object off must not switch this component off.
class CameraAutoDisabler : public engine::Component, public engine::IInitializable, public engine::IDisposable {
public:
    using ConstructInject = engine::Deps<AppStateMachine>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable>;

    ApplicationState applicationState = ApplicationState::MainMenu;
    engine::Ref<engine::Camera> camera;
    bool synchronizePosition = false;

    void Construct(AppStateMachine& appStateMachine) { appStateMachine_ = &appStateMachine; }
    void Initialize() override;
    void Dispose() override;
    void UpdateCameraState(const ChangedStateData& stateData);

protected:
    void Awake() override;

private:
    AppStateMachine* appStateMachine_ = nullptr;
    engine::Subscription stateChanged_;
};

}  // namespace app
