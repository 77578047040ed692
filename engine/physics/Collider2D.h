#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Matrix2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class ColliderShape;
class Physics2D;

// A 2D outline on a game object, in the object's local space (offset plus the subclass's size, radius or
// points), placed in the world by the object's transform: position, rotation and lossy scale; z is
// ignored. It takes part in queries and triggers only while it is enabled and its object is active in the
// hierarchy; tag and layer are its object's. The trigger flag is carried for content and handlers to read:
// without rigid bodies every overlapping pair reports (see Physics2D).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const { return Tag() == tag; }
    int Layer() const;

    // True while it takes part in queries and triggers.
    bool Participates() const { return world_ != nullptr; }

    // World-space axis-aligned bounds; a collider with no area gives an empty rect at its object's position.
    Rect Bounds() const;
    // Whether the point lies inside or on the outline; always false while it does not take part.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The nearest point of the outline, or the point itself when it is inside. Pure geometry: it answers
    // for a disabled collider too.
    Vector2 ClosestPoint(Vector2 worldPoint) const;

protected:
    Collider2D();
    // Fills `out` with the outline in world space, given the object's world matrix.
    virtual void BuildShape(ColliderShape& out, const Matrix2D& world) const = 0;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    // Rebuilds the world outline from the current transform and returns it.
    const ColliderShape& UpdateShape() const;

    Vector2 offset_{};
    bool isTrigger_ = false;
    Physics2D* world_ = nullptr;
    uint32_t id_ = 0;
    int32_t proxy_ = -1;
    size_t slot_ = 0;
    std::unique_ptr<ColliderShape> shape_;
};

}  // namespace engine
