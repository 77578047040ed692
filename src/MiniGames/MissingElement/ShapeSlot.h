#pragma once
#include "MiniGames/Forms/ShapeType.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}

namespace app {

class Shape;

// One outline of a picture where a part is missing; a placed shape sits on `anchor`.
class ShapeSlot : public engine::Component {
public:
    static constexpr float Tolerance = 0.1f;

    ShapeType shapeType = ShapeType::Circle;
    engine::GameObject* anchor = nullptr;
    engine::Collider2D* slotCollider = nullptr;

    void Init();
    // Empty again (a shape placed before is destroyed), outline shown.
    void Setup();
    // Empty again, outline hidden.
    void Clear();
    // The shape's position lies within Tolerance of the outline's area.
    bool IsInside(const Shape& shape) const;
    void PutShape(Shape& shape);

    engine::SpriteRenderer* Renderer() const { return spriteRenderer_; }

private:
    void DestroyPlaced();

    engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace app
