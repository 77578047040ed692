/*
 * Tests a point against a zone's corner and size: x 1.8 with width 7.8 accepts 1.8 through 9.6.
 */
#include "MiniGames/SelectSide/Sides.h"

namespace app {

bool Sides::Inside(const engine::BoxCollider2D& zone, engine::Vector3 p) {
    engine::Rect box = zone.Bounds();
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

}  // namespace app
