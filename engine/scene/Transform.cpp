/*
 * Stores local placement and computes world values on demand. Setters change the local fields and
 * mark the subtree dirty; WorldMatrix rebuilds a dirty node from its parent's matrix, refreshing
 * ancestors first, and caches the result. This relies on one rule: everything below a dirty node
 * is dirty too. SetParent changes parent links, child lists and the scene's root list together, so
 * that a node sits either among its parent's children or among the roots.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    if (localPosition_ == p) return;
    localPosition_ = p;
    Runtime::NoteVisibleChange();
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    if (localRotation_ == degrees) return;
    localRotation_ = degrees;
    Runtime::NoteVisibleChange();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (localScale_ == s) return;
    localScale_ = s;
    Runtime::NoteVisibleChange();
    MarkDirty();
}

void Transform::MarkDirty() const {
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    for (auto* c : children_) c->MarkDirty();
}

const Matrix2D& Transform::WorldMatrix() const {
    if (dirty_) {
        Matrix2D local = Matrix2D::TRS(localPosition_.XY(), localRotation_, {localScale_.x, localScale_.y});
        if (parent_) {
            world_ = parent_->WorldMatrix() * local;
            // Read after the WorldMatrix() call above, which refreshes it; parent z 2 and local z
            // 3 give 5.
            worldZ_ = parent_->worldZ_ + localPosition_.z;
        } else {
            world_ = local;
            worldZ_ = localPosition_.z;
        }
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::Position() const {
    const Matrix2D& m = WorldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vector3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // For an unrotated, unscaled parent at (10, 0) with z 1, world (12, 5) with z 4 becomes local
    // (2, 5) with z 3.
    Vector2 local = parent_->WorldMatrix().Inverse().TransformPoint(p.XY());
    SetLocalPosition({local.x, local.y, p.z - parent_->worldZ_});
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

void Transform::DetachFromParent() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // World values are read before the links change; afterwards they would be computed under the
    // new parent.
    Vector3 worldPos = Position();
    float worldRot = Rotation();
    Vector2 worldScale = LossyScale();
    Scene& scene = owner_->GetScene();
    if (parent_) {
        DetachFromParent();
    } else {
        scene.RemoveRoot(owner_);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        if (&parent->owner_->GetScene() != &scene) scene.MoveObjectTree(*owner_, parent->owner_->GetScene());
    } else {
        scene.AddRoot(owner_);
    }
    // MarkDirty returns at once on a dirty node; clearing the flag makes sure the walk reaches the
    // children.
    dirty_ = false;
    MarkDirty();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 2 under a parent scaled by 4 needs a local 0.5; a parent axis of 0
        // stores 0 rather than dividing by it.
        Vector2 ps = parent_ ? parent_->LossyScale() : Vector2{1, 1};
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                       localScale_.z});
    }
    owner_->HierarchyChanged();
}

size_t Transform::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_->GetScene().RootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<size_t>(it - list.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) {
        owner_->GetScene().SetRootIndex(owner_, index);
        return;
    }
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // The index counts without this node: in [A, B, C], moving A to 1 gives [B, A, C]. The clamp
    // turns the huge value from SetAsLastSibling into the end.
    index = std::min(index, v.size());
    v.insert(v.begin() + static_cast<long>(index), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

// An empty path returns this node. Each level takes the first child of that name without
// backtracking, so "a/b" fails when only a second "a" has a "b".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : current->children_) {
            if (c->owner_->Name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this node, so a transform counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
