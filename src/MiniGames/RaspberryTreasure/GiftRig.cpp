/*
 * Builds a gift's looks as child objects, one per stage, and records their parts in the gift. The
 * two lists are filled in step, so index N in both belongs to "LookN". Add appends without
 * clearing, so it is meant to run once per gift.
 */
#include "MiniGames/RaspberryTreasure/GiftRig.h"

#include <string>

#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGiftEventsHandler.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace app {

void GiftRig::Add(RaspberryTreasureGift& gift, const std::shared_ptr<const engine::AnimatorController>& controller) {
    const std::string art = "MiniGames/RaspberryTreasure/Gift";
    for (int stage = 0; stage < Stages; ++stage) {
        auto& look = gift.GetGameObject().CreateChild("Look" + std::to_string(stage));
        MiniGameSceneKit::AddSprite(look, art + std::to_string(stage), engine::SortingLayers::MiniGame, 5);
        auto& animator = look.AddComponent<engine::Animator>();
        // Without a controller the animator is still added and listed, which keeps the indexes in
        // line with the stages.
        if (controller) animator.SetController(controller);
        gift.animator.push_back(&animator);
        gift.raspberryTreasureGiftEventsHandler.push_back(&look.AddComponent<RaspberryTreasureGiftEventsHandler>());
        look.SetActive(false);
    }
}

}  // namespace app
