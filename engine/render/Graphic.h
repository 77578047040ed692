#pragma once
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class Material;

// A UI element: a rectangle of a size in world units around its pivot (0..1 from the bottom-left), drawn on
// the layer of the nearest enabled Canvas above it (or its own layer when there is none). When it is a
// raycast target the event system hits it by its rectangle, rotation included. A material (shared, may be
// null) carries drawing settings some graphics read.
class Graphic : public Renderer {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { Change(size_, size); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    Canvas* GetCanvas() const;
    Rect LocalRect() const override { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    SortInfo Sorting() const override;
    bool ContainsWorldPoint(Vector2 world) const;

private:
    Vector2 size_{1.0f, 1.0f};
    Vector2 pivot_{0.5f, 0.5f};
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
