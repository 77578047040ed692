#pragma once
#include <optional>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/ApplicationState.h"
#include "UI/Views/ViewsAnchor.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace app {

// Placed in every scene that shows views: makes `anchor` (its own object unless set) the views anchor when
// the scene starts, and again whenever the app comes back to the scene's state, which is `state` when the
// scene sets it, else the state current when the component starts.
class ViewsAnchorSetter : public engine::Component {
public:
    using ConstructInject = engine::Deps<ViewsAnchor, AppStateMachine>;

    engine::Transform* anchor = nullptr;
    std::optional<ApplicationState> state;

    void Construct(ViewsAnchor& viewsAnchor, AppStateMachine& appStateMachine);

    // A "ViewsAnchor" child of `parent` carrying a setter for `state`: views then open where `parent` is, so a
    // scene whose camera moves puts it under its camera.
    static ViewsAnchorSetter& AddTo(engine::GameObject& parent, ApplicationState state);

protected:
    void Start() override;

private:
    void Apply();

    ViewsAnchor* viewsAnchor_ = nullptr;
    AppStateMachine* appStateMachine_ = nullptr;
    ApplicationState setterState_ = ApplicationState::None;
    engine::Subscription stateChanged_;
};

}  // namespace app
