/*
 * Keeps the four pick-up slots of one obstacle and switches them on and off for each run. The
 * Setup methods fill the slots and leave each item hidden; the Activate methods all pass through
 * ActivateItem, which puts an item at its anchor with the look of the current stage. Clear and
 * Crush switch the flag that Activated reports together with the matching animation.
 */
#include "MiniGames/RaspberryTreasure/Obstacle.h"

#include "MiniGames/RaspberryTreasure/SetOnlyTrigger.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void Obstacle::SetupGift(RaspberryTreasureGift& gift, ISoundPlayer& audioService, engine::IHaptics& haptics) {
    currentGift_ = &gift;
    SetupItem(gift, audioService, haptics);
}

void Obstacle::SetupSecondGift(RaspberryTreasureGift& gift, ISoundPlayer& audioService, engine::IHaptics& haptics) {
    currentSecondGift_ = &gift;
    SetupItem(gift, audioService, haptics);
}

void Obstacle::SetupRoadGift(RaspberryTreasureGift& gift, ISoundPlayer& audioService, engine::IHaptics& haptics) {
    currentRoadGift_ = &gift;
    SetupItem(gift, audioService, haptics);
}

void Obstacle::SetupRocket(RocketBooster& rocket, ISoundPlayer& audioService, engine::IHaptics& haptics) {
    currentRocket_ = &rocket;
    SetupItem(rocket, audioService, haptics);
}

void Obstacle::SetupItem(ICollectibleItem& item, ISoundPlayer& audioService, engine::IHaptics& haptics) {
    item.Setup(audioService, haptics);
    item.ItemObject().SetActive(false);
}

void Obstacle::ActivateGift(bool activate) { ActivateItem(currentGift_, giftAnchor, activate); }
void Obstacle::ActivateSecondGift(bool activate) { ActivateItem(currentSecondGift_, giftSecondAnchor, activate); }
void Obstacle::ActivateRoadGift(bool activate) { ActivateItem(currentRoadGift_, roadGiftAnchor, activate); }
void Obstacle::ActivateRocket(bool activate) { ActivateItem(currentRocket_, giftAnchor, activate); }

void Obstacle::ActivateItem(ICollectibleItem* item, engine::GameObject* parent, bool activate) {
    // A slot that was never set up is ignored.
    if (!item) return;
    // Collected and still shown: the bar is taking it in (its flight ends by hiding it).
    if (item->Collected() && item->ItemObject().ActiveSelf()) return;
    if (!activate) {
        item->ItemObject().SetActive(false);
        return;
    }
    // Parent, position and scale are all set again, so nothing left from the last pick-up carries
    // over into this run.
    auto& t = item->ItemTransform();
    t.SetParent(parent ? &parent->GetTransform() : &GetTransform(), false);
    t.SetLocalPosition({});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Cleared at each showing: an item both collected and shown counts as in flight, and the check
    // above would skip it at the next placement.
    item->SetCollected(false);
    // Shown before the look is chosen, so the look's animator starts on an active object.
    item->ItemObject().SetActive(true);
    // The stage is read here, so SetStage affects later placements and not an item already shown.
    item->Activate(currentStage_);
}

void Obstacle::Clear() {
    activated_ = false;
    SetOnlyTrigger(animator, "Clear");
}

void Obstacle::Crush() {
    activated_ = true;
    SetOnlyTrigger(animator, "Crush");
}

}  // namespace app
