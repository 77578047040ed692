/*
 * Finds the panel place to point at and plays a single tap hint on it. The target is looked up
 * afresh for each hint, so it matches what the panel holds at that moment.
 */
#include "MiniGames/MissingElement/MissingElementHelpHand.h"

#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

engine::GameObject* MissingElementHelpHand::Target() const {
    // A panel switched off, by itself or through a parent, gives no target even if shapes wait on
    // it.
    if (!rightPanelFitter || !rightPanelFitter->GetGameObject().ActiveInHierarchy()) return nullptr;
    engine::Transform* anchor = rightPanelFitter->TryGetAnchor();
    return anchor ? &anchor->GetGameObject() : nullptr;
}

engine::Task<> MissingElementHelpHand::ShowHelpHand(engine::CancellationToken token) {
    engine::GameObject* target = Target();
    if (!target) co_return;
    TapHint hint;
    hint.target = target;
    hint.moveDuration = 0.7f;
    hint.followTarget = false;
    hint.sortingOrder = 3;
    hint.layer = "HelpHand";
    co_await PlayTapHint(hint, token);
}

}  // namespace app
