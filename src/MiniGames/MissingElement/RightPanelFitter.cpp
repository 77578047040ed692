/*
 * Hands out the side panel's places by parenting items to anchor objects. Whether a place is free
 * is read from the anchor's children and stored nowhere else, so moving an item to another parent
 * frees its place without any call here. Null anchors are skipped but still use up an index.
 */
#include "MiniGames/MissingElement/RightPanelFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

bool RightPanelFitter::IsTaken(const engine::Transform& anchor) {
    for (auto* child : anchor.Children()) {
        if (!child->GetGameObject().IsDestroying()) return true;
    }
    return false;
}

bool RightPanelFitter::PlaceShape(engine::Transform& shape) {
    for (auto* anchor : anchors) {
        if (!anchor || IsTaken(anchor->GetTransform())) continue;
        shape.SetParent(&anchor->GetTransform(), false);
        // Position and scale are local values, so they are set once the anchor is the parent.
        shape.SetLocalPosition({0.0f, 0.0f, 0.0f});
        shape.SetLocalScale({placementScale, placementScale, 1.0f});
        return true;
    }
    return false;
}

// Unlike PlaceShape, this neither checks whether the place is taken nor changes the item's scale;
// the caller picks a free index.
bool RightPanelFitter::PlaceItem(engine::Transform& item, int index) {
    engine::Transform* anchor = TryGetAnchor(index);
    if (!anchor) return false;
    item.SetParent(anchor, false);
    item.SetLocalPosition({0.0f, 0.0f, 0.0f});
    return true;
}

engine::Transform* RightPanelFitter::TryGetAnchor() const {
    for (auto* anchor : anchors) {
        if (anchor && IsTaken(anchor->GetTransform())) return &anchor->GetTransform();
    }
    return nullptr;
}

engine::Transform* RightPanelFitter::TryGetAnchor(int index) const {
    // With three anchors, indexes 0 to 2 can give a place, while -1 and 3 give none. The size is
    // cast to int so that a negative index is compared as a signed number.
    if (index < 0 || index >= static_cast<int>(anchors.size()) || !anchors[static_cast<size_t>(index)]) return nullptr;
    return &anchors[static_cast<size_t>(index)]->GetTransform();
}

void RightPanelFitter::Clear() {
    for (auto* anchor : anchors) {
        if (!anchor) continue;
        const auto& children = anchor->GetTransform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->GetGameObject().Destroy();
    }
}

}  // namespace app
