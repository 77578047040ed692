/*
 * Decides what a tap on a map group starts and drives the group's animated objects together.
 * Construct stores the services, and DoClickAction picks the cartoon, the game or the choice view
 * from activityData.
 */
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"

#include <algorithm>

#include "MainMapMenu/ScreenInteractiveObject.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace app {

void ScreenInteractiveObjectsGroup::Construct(AudioService& audioService,
                                              SimultaneousActionsDisabler& simultaneousActionsDisabler,
                                              ViewService& viewService, SelectActivityViewData& selectActivityViewData,
                                              CartoonSelector& cartoonSelector, MiniGamePlayer& miniGamePlayer) {
    // The button base needs its own two services as well, since this Construct takes the place of
    // the base's.
    UIButton::Construct(audioService, simultaneousActionsDisabler);
    viewService_ = &viewService;
    selectActivityViewData_ = &selectActivityViewData;
    cartoonSelector_ = &cartoonSelector;
    miniGamePlayer_ = &miniGamePlayer;
}

float ScreenInteractiveObjectsGroup::AnimationDuration() const {
    // Starts at 0, which is also the answer for a group that is empty or whose objects lack their
    // active animation.
    float longest = 0.0f;
    for (const ScreenInteractiveObject* object : interactiveObjects)
        if (object) longest = std::max(longest, object->ActiveAnimationDuration());
    return longest;
}

void ScreenInteractiveObjectsGroup::PlayActiveAnimation() {
    for (ScreenInteractiveObject* object : interactiveObjects)
        if (object) object->Activate();
}

void ScreenInteractiveObjectsGroup::Deactivate() {
    for (ScreenInteractiveObject* object : interactiveObjects)
        if (object) object->Deactivate();
}

// The choice depends on what is on offer: a cartoon alone plays, one game alone starts, and any
// other mix opens the view. A cartoon with one game therefore opens the view, as do three games
// without a cartoon.
engine::Task<> ScreenInteractiveObjectsGroup::DoClickAction() {
    if (Block || !clickable) co_return;
    const CartoonNames cartoon = activityData.Cartoon();
    const auto& games = activityData.MiniGames();
    bool offersCartoon = cartoon != CartoonNames::None;
    if (!offersCartoon && games.empty()) {
        engine::Log::Warning("Map group " + GetGameObject().Name() + " offers no cartoon and no game");
        co_return;
    }
    if (offersCartoon && games.empty()) {
        if (cartoonSelector_) cartoonSelector_->SelectAndPlay(cartoon);
        co_return;
    }
    if (!offersCartoon && games.size() == 1) {
        // Forgotten, so the click action ends without waiting for the game; the view below is
        // awaited instead.
        if (miniGamePlayer_) miniGamePlayer_->PlayMiniGame(games[0], false).Forget();
        co_return;
    }
    if (!viewService_ || !selectActivityViewData_) co_return;
    // Filled in before the view is opened, so that it holds this group's activities and not those
    // of an earlier tap.
    selectActivityViewData_->SetActivitySelectingData(activityData);
    co_await viewService_->PlayView(ViewNames::SelectActivity, DestroyToken(), true);
}

}  // namespace app
