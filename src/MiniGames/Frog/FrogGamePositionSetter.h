#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace app::frog_game {

// Puts the game's root at the left edge of the camera's view, whatever the screen's shape, when created.
class FrogGamePositionSetter : public engine::Component {
public:
    engine::Camera* camera = nullptr;

protected:
    void Awake() override;
};

}  // namespace app::frog_game
