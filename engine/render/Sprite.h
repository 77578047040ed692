#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture to draw: a texture, the part of it in pixels (origin top-left; the whole texture by default),
// how many pixels make one world unit (100 by default) and the pivot (0..1 from the bottom-left) that sits
// at the owner's position. The name is the texture key unless set. A default Sprite is "none".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture, std::optional<Rect> pixelRect = std::nullopt,
                    float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
    // The texture of this key from the current TextureCache; throws like TextureCache::Acquire.
    static Sprite Load(const std::string& key, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});

    explicit operator bool() const { return static_cast<bool>(texture_); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Rect PixelRect() const { return rect_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 Pivot() const { return pivot_; }
    // Size in world units.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // The sprite's rectangle in its owner's local space (the pivot at the origin).
    Rect LocalBounds() const {
        Vector2 s = Size();
        return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    }

    // The pixel rectangle as texture coordinates (0..1, origin top-left).
    Rect UvRect() const {
        float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
        return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
    }

    bool operator==(const Sprite& o) const { return texture_ == o.texture_ && rect_ == o.rect_ && name_ == o.name_; }

private:
    std::shared_ptr<Texture> texture_;
    std::string name_;
    Rect rect_{};
    float pixelsPerUnit_ = 100.0f;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
