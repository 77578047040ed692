/*
 * Applies the state of one hand to its object and to the sprites that are still alive, skipping
 * destroyed ones. The active flag is kept apart from the object's own visibility, so a hand can be
 * taken while its object is hidden.
 */
#include "Services/HelpHand/HelpHand.h"

#include <stdexcept>

#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace app {

HelpHand::HelpHand(std::vector<engine::Ref<engine::SpriteRenderer>> sprites) : sprites_(std::move(sprites)) {
    // SortOrder and Alpha call front(), which is undefined on an empty vector; nothing removes
    // entries later, so this one check is enough.
    if (sprites_.empty()) throw std::invalid_argument("A help hand needs at least one sprite");
}

void HelpHand::Awake() { baseScale_ = GetTransform().LocalScale(); }

void HelpHand::OnDestroy() { OnDestroyed.Raise(*this); }

bool HelpHand::Exists() const { return !IsDestroyed() && !GetGameObject().IsDestroying(); }

void HelpHand::SetActive(bool active) {
    // Recorded even when the object is already gone; only the object's own switch needs it to
    // exist.
    active_ = active;
    if (Exists()) GetGameObject().SetActive(active);
}

void HelpHand::SetLayer(std::string_view layer) {
    // Looked up before anything is written, so an unknown name throws with the hand unchanged.
    int index = engine::SortingLayers::IndexOf(layer);
    GetGameObject().SetLayer(index);
    for (auto& sprite : sprites_) {
        if (!sprite) continue;
        sprite->GetGameObject().SetLayer(index);
        sprite->SetSortingLayer(index);
    }
}

int HelpHand::SortOrder() const {
    auto* first = sprites_.front().Get();
    // A destroyed first sprite reads as 0, even if later sprites are alive and hold another order.
    return first ? first->SortingOrder() : 0;
}

void HelpHand::SetSortOrder(int order) {
    for (auto& sprite : sprites_) {
        if (sprite) sprite->SetSortingOrder(order);
    }
}

float HelpHand::Alpha() const {
    auto* first = sprites_.front().Get();
    return first ? first->GetColor().a : 0.0f;
}

void HelpHand::SetAlpha(float alpha) {
    for (auto& sprite : sprites_) {
        if (sprite) sprite->SetAlpha(alpha);
    }
}

}  // namespace app
