/*
 * Moves its object left by half the view's width, keeping local y and setting z to 0.
 */
#include "MiniGames/Frog/FrogGamePositionSetter.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace app::frog_game {

void FrogGamePositionSetter::Awake() {
    if (!camera) return;
    auto& t = GetTransform();
    // Orthographic size is half the view's height: size 5 at aspect 2 gives 10, so x becomes -10.
    float halfWidth = camera->OrthographicSize() * camera->Aspect();
    t.SetLocalPosition({-halfWidth, t.LocalPosition().y, 0.0f});
}

}  // namespace app::frog_game
