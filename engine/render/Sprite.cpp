/*
 * Builds sprites from a texture and a pixel rectangle, either handed in or fetched by key from the
 * current cache.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, std::optional<Rect> pixelRect, float pixelsPerUnit, Vector2 pivot)
    : texture_(std::move(texture)), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {
    // Must come before the key and size are read through the pointer below.
    if (!texture_) throw std::invalid_argument("A sprite needs a texture");
    // Size() divides by this value.
    if (pixelsPerUnit_ <= 0.0f) throw std::invalid_argument("Pixels per unit must be positive");
    name_ = texture_->Key();
    rect_ = pixelRect.value_or(Rect{0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())});
}

Sprite Sprite::Load(const std::string& key, float pixelsPerUnit, Vector2 pivot) {
    return Sprite(TextureCache::Current().Acquire(key), std::nullopt, pixelsPerUnit, pivot);
}

}  // namespace engine
