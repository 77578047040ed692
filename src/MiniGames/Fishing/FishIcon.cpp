/*
 * Swaps one image between the empty picture and a fish's picture; the flag changes even when no
 * image is set, so counting still works.
 */
#include "MiniGames/Fishing/FishIcon.h"

namespace app::fishing {

engine::Vector3 FishIcon::Size() const {
    if (!image) return {};
    engine::Vector2 s = image->Size();
    return {s.x, s.y, 0.0f};
}

void FishIcon::SetFishSprite(const engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite);
    containsFish_ = true;
}

void FishIcon::Clear() {
    if (image) image->SetSprite(emptyIcon);
    containsFish_ = false;
}

}  // namespace app::fishing
