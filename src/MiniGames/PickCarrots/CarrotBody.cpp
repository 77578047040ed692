/*
 * Moves the carrot down by hand each frame, without a physics engine, until it reaches floorY.
 */
#include "MiniGames/PickCarrots/CarrotBody.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"

namespace app {

// Either value resets speed and rest, so a repeated call starts the fall afresh from the current
// position.
void CarrotBody::SetSimulated(bool simulated) {
    simulated_ = simulated;
    velocity_ = 0.0f;
    resting_ = false;
}

void CarrotBody::Update() {
    if (!simulated_ || resting_) return;
    float dt = engine::Runtime::Current().GetTime().deltaTime;
    // Speed grows before the move: from rest, a 0.1 s frame gives 0.981 and a drop of 0.0981.
    velocity_ += Gravity * dt;
    auto& t = GetTransform();
    engine::Vector3 p = t.Position();
    p.y -= velocity_ * dt;
    if (p.y <= floorY) {
        p.y = floorY;
        resting_ = true;
    }
    t.SetPosition(p);
}

}  // namespace app
