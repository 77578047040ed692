#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its owner's transform, tinted by the colour; flips mirror it about the owner's origin.
// With no sprite it draws nothing and its bounds are empty.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { Change(flipX_, flip); }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { Change(flipY_, flip); }

    Rect LocalRect() const override;

protected:
    void Emit(DrawList& list, const Matrix2D& toWindow) const override;

private:
    Sprite sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
