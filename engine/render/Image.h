#pragma once
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A UI picture stretched over the graphic's rectangle, tinted by its colour; without a sprite it is a plain
// coloured rectangle. Filled images show only `FillAmount` (0..1) of it: horizontally from the left,
// vertically from the bottom, or radially from the top (clockwise unless told otherwise). With a material
// whose Material::BlurSize is above 0, what is drawn beneath its rectangle (its bounding box, when rotated)
// is blurred first, and the image is then drawn over it as usual: give it a see-through colour to show the
// blurred picture.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial360 };

    Image() = default;
    explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Sets the size to the sprite's own size in world units.
    void SetNativeSize();

    Fill FillMethod() const { return fill_; }
    void SetFillMethod(Fill fill) { fill_ = fill; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return clockwise_; }
    void SetFillClockwise(bool clockwise) { clockwise_ = clockwise; }

protected:
    void Emit(DrawList& list, const Matrix2D& toWindow) const override;

private:
    void EmitBlur(DrawList& list, const Matrix2D& toWindow, const Matrix2D& m) const;
    void EmitRadial(DrawList& list, const Matrix2D& m, Rect local, Rect uv) const;

    Sprite sprite_;
    Fill fill_ = Fill::None;
    float fillAmount_ = 1.0f;
    bool clockwise_ = true;
};

}  // namespace engine
