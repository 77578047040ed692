#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// Slides the game's camera to a point of the meadow, keeping its depth. The move ends with the mover.
class CameraMover : public engine::Component {
public:
    engine::GameObject* camera = nullptr;
    float duration = 1.5f;

    engine::Task<> MoveTo(engine::Vector3 target);
};

}  // namespace app
