/*
 * Ties a scene's anchor to the app state: Construct stores the services, then Start fixes the
 * state to watch, subscribes to changes and applies the anchor.
 */
#include "UI/Views/ViewsAnchorSetter.h"

#include "ApplicationStateMachine/AppStateMachine.h"
#include "UI/Views/ViewsAnchor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void ViewsAnchorSetter::Construct(ViewsAnchor& viewsAnchor, AppStateMachine& appStateMachine) {
    viewsAnchor_ = &viewsAnchor;
    appStateMachine_ = &appStateMachine;
}

ViewsAnchorSetter& ViewsAnchorSetter::AddTo(engine::GameObject& parent, ApplicationState state) {
    auto& setter = parent.CreateChild("ViewsAnchor").AddComponent<ViewsAnchorSetter>();
    // Start reads this, so it has to be set before Start runs.
    setter.state = state;
    return setter;
}

void ViewsAnchorSetter::Start() {
    if (!viewsAnchor_ || !appStateMachine_) return;
    setterState_ = state.value_or(appStateMachine_->CurrentState());
    stateChanged_ = appStateMachine_->OnStateChanged.Subscribe([this](const ChangedStateData& data) {
        if (data.ActualState == setterState_) Apply();
    });
    // The watched state may already be current, and then no change event would arrive to apply the
    // anchor.
    Apply();
}

void ViewsAnchorSetter::Apply() { viewsAnchor_->SetAnchor(anchor ? *anchor : GetTransform()); }

}  // namespace app
