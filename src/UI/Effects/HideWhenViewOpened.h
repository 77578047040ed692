#pragma once
#include "UI/Views/ViewService.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Shrinks its object away while a pop-up view is open and grows it back when the last one has closed
// (views opened on top of another do not count again). OnHide(true) is raised as hiding starts,
// OnHide(false) once the object is back at its size.
class HideWhenViewOpened : public engine::Component {
public:
    using ConstructInject = engine::Deps<ViewService>;

    float duration = 0.3f;
    engine::Event<bool> OnHide;

    void Construct(ViewService& viewService) { viewService_ = &viewService; }
    void Hide();
    void Show();

protected:
    void Start() override;

private:
    ViewService* viewService_ = nullptr;
    engine::Vector3 transformLocalScale_{1, 1, 1};
    engine::Subscription opened_;
    engine::Subscription closed_;
};

}  // namespace app
