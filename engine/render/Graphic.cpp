#include "engine/render/Graphic.h"

#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"

namespace engine {

Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        auto* c = t->GetGameObject().GetComponent<Canvas>();
        if (c && c->Enabled()) return c;
    }
    return nullptr;
}

SortInfo Graphic::Sorting() const {
    if (Canvas* c = GetCanvas()) return {c->SortingLayer(), c->SortingOrder(), c->GetTransform().Position().z};
    return Renderer::Sorting();
}

bool Graphic::ContainsWorldPoint(Vector2 world) const {
    // Shrunk to nothing (scale 0 on some axis) it covers no point; the inverse would not exist.
    if (GetTransform().WorldMatrix().Determinant() == 0.0f) return false;
    return LocalRect().Contains(GetTransform().InverseTransformPoint(world));
}

}  // namespace engine
