#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Matrix2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation (degrees about z) and scale relative to the parent, and the resulting world values.
// x and y compose through the affine matrix; z adds up along the parent chain (it only orders drawing).
// Children keep their order (the sibling index), which is also their drawing order within a layer.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector2 LossyScale() const { return WorldMatrix().LossyScale(); }

    const Matrix2D& WorldMatrix() const;
    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().TransformPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().TransformPoint(world); }

    Transform* Parent() const { return parent_; }
    // Re-parents (nullptr: scene root). With keepWorld the world position, rotation and scale stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(size_t i) const { return *children_.at(i); }
    const std::vector<Transform*>& Children() const { return children_; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty() const;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    Vector3 localScale_{1, 1, 1};
    mutable Matrix2D world_{};
    mutable float worldZ_ = 0.0f;
    mutable bool dirty_ = true;
};

}  // namespace engine
