#pragma once
#include "MiniGames/ColorSort/ColorType.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app::color_sort {

class ColorItem;

// A character that takes the items of its category: they land on `itemAnchor`, and a drop counts as on the
// character when the item's position lies in `trigger`'s box (x and y, edges included; depth does not
// count, since the box is flat).
class Character : public engine::Component {
public:
    ColorType colorType = ColorType::Orange;
    engine::GameObject* itemAnchor = nullptr;
    engine::BoxCollider2D* trigger = nullptr;

    ColorType Type() const { return colorType; }
    engine::GameObject& ItemAnchor() const { return itemAnchor ? *itemAnchor : GetGameObject(); }
    bool IsInside(const ColorItem& item) const;
};

}  // namespace app::color_sort
