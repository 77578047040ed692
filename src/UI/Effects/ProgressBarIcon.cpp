/*
 * Reads and swaps the sprite of one image, taken from its own object on waking unless already
 * assigned.
 */
#include "UI/Effects/ProgressBarIcon.h"

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"

namespace app {

void ProgressBarIcon::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

engine::Vector3 ProgressBarIcon::Size() const {
    if (!image || !image->GetSprite()) return {};
    engine::Vector2 s = image->GetSprite().Size();
    return {s.x, s.y, 0.0f};
}

// Compares the sprites themselves, so SetIcon(emptyIcon) counts too; false without an image.
bool ProgressBarIcon::IsEmpty() const { return image && image->GetSprite() == emptyIcon; }

void ProgressBarIcon::SetIcon(const engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

}  // namespace app
