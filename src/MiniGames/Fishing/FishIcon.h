#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace app::fishing {

// One icon of the fish bar: its empty picture until a caught fish's picture takes its place.
class FishIcon : public engine::Component {
public:
    engine::Sprite emptyIcon;
    engine::Image* image = nullptr;

    bool ContainsFish() const { return containsFish_; }
    // The icon's size in world units.
    engine::Vector3 Size() const;
    void SetFishSprite(const engine::Sprite& sprite);
    void Clear();

private:
    bool containsFish_ = false;
};

}  // namespace app::fishing
