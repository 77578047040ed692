#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"

namespace app {

// The two drop zones of the side-sorting games; only their boxes' x and y count, edges included. The
// object's own position is where wrongly dropped objects return.
class Sides : public engine::Component {
public:
    engine::BoxCollider2D* rightZone = nullptr;
    engine::BoxCollider2D* leftZone = nullptr;

    bool InRightSide(engine::Vector3 position) const { return Inside(*rightZone, position); }
    bool InLeftSide(engine::Vector3 position) const { return Inside(*leftZone, position); }

private:
    static bool Inside(const engine::BoxCollider2D& zone, engine::Vector3 p);
};

}  // namespace app
