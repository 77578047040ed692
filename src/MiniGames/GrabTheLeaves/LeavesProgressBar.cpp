/*
 * Collects leaves by flying each to an icon reserved for it. The reservation list is shared by
 * Add, IsFilled and Clear, and an icon counts as filled from its reservation, before the leaf
 * lands.
 */
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"

#include <algorithm>

#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::grab_the_leaves {

engine::Task<> LeavesProgressBar::Add(Leaf& leaf) {
    // A leaf that comes when no icon is free is left untouched and raises nothing. With distinct
    // icons this also guarantees that the search below finds one.
    if (IsFilled()) co_return;
    auto it = std::find_if(icons.begin(), icons.end(), [this](ProgressBarIcon* i) {
        return std::find(filledIcons_.begin(), filledIcons_.end(), i) == filledIcons_.end();
    });
    ProgressBarIcon& icon = **it;
    filledIcons_.push_back(&icon);
    auto& t = leaf.GetTransform();
    t.SetParent(nullptr, true);
    // The bar is drawn over the game; the leaf flies over the bar.
    for (auto* renderer : leaf.GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->SetSortingLayer(engine::SortingLayers::UI);
        renderer->SetSortingOrder(10);
    }
    leafSizeReduction = 0.3f;
    // Not awaited: it runs beside the flight for the same duration.
    engine::ScaleTo(t, leafSizeReduction, movingDuration);
    auto flight = engine::MoveTo(t, icon.GetTransform().Position(), movingDuration);
    co_await flight.Await(leaf.DestroyToken());
    // Hidden rather than destroyed, so OnCollect can still hand the leaf to its listeners.
    leaf.GetGameObject().SetActive(false);
    audioService_->Play(audio, SoundSource::MiniGame).Forget();
    icon.ShowFilling();
    OnCollect.Raise(leaf);
    if (IsFilled() && !filledSended_) {
        OnFilled.Raise();
        filledSended_ = true;
    }
}

void LeavesProgressBar::Clear() {
    for (auto* icon : icons) icon->ShowEmptyIcon();
    filledIcons_.clear();
}

}  // namespace app::grab_the_leaves
