/*
 * Tests the item's position, not its outline: a box from x 1 with width 2 accepts x 1 to 3.
 */
#include "MiniGames/ColorSort/Character.h"

#include "MiniGames/ColorSort/ColorItem.h"
#include "engine/scene/Transform.h"

namespace app::color_sort {

bool Character::IsInside(const ColorItem& item) const {
    if (!trigger) return false;
    engine::Rect box = trigger->Bounds();
    engine::Vector3 p = item.GetTransform().Position();
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

}  // namespace app::color_sort
