#pragma once
#include "engine/tasks/Task.h"

namespace engine {
class Collider2D;
}

namespace app {

// One of the runner's five states. Play runs the state's own timed part; OnCollision handles what the
// runner touches while the state is current (never while the runner is blocked).
class IRunnerState {
public:
    virtual ~IRunnerState() = default;
    virtual engine::Task<> Play() = 0;
    virtual void OnCollision(engine::Collider2D& other) = 0;
};

}  // namespace app
