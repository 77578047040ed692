#pragma once
#include "Onboarding/Transition.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// Checks the order of waits by hand: when it starts it logs "One", waits 5 ms of game time, logs "Two",
// closes the scene's curtain and, once it has closed, logs "Three". Nothing more is logged once the
// component is gone.
class TestTransition : public engine::Component {
public:
    using ConstructInject = engine::Deps<Transition>;

    void Construct(Transition& transition) { transition_ = &transition; }

protected:
    void Start() override;

private:
    engine::Task<> Run();

    Transition* transition_ = nullptr;
};

}  // namespace app
