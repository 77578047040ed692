#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class IHaptics;
}  // namespace engine

namespace app {

class ICollectibleItem;
class ISoundPlayer;
class RaspberryTreasureGift;
class RocketBooster;

// A thing on the road with its pick-ups: a gift above it, a second gift, a road gift in front of it and the
// rocket (in the first gift's place). It is Activated from a crash into it until its next run. A gift that
// is on its way to the bar belongs to the bar: placing this obstacle again neither hides nor moves it.
class Obstacle : public engine::Component {
public:
    engine::GameObject* giftAnchor = nullptr;
    engine::GameObject* giftSecondAnchor = nullptr;
    engine::GameObject* roadGiftAnchor = nullptr;
    engine::Animator* animator = nullptr;  // triggers "Crush" and "Clear"

    engine::GameObject* GiftAnchor() const { return giftAnchor; }
    engine::GameObject* RoadGiftAnchor() const { return roadGiftAnchor; }
    void SetStage(int stage) { currentStage_ = stage; }
    int Stage() const { return currentStage_; }

    void SetupGift(RaspberryTreasureGift& gift, ISoundPlayer& audioService, engine::IHaptics& haptics);
    void SetupSecondGift(RaspberryTreasureGift& gift, ISoundPlayer& audioService, engine::IHaptics& haptics);
    void SetupRoadGift(RaspberryTreasureGift& gift, ISoundPlayer& audioService, engine::IHaptics& haptics);
    void SetupRocket(RocketBooster& rocket, ISoundPlayer& audioService, engine::IHaptics& haptics);

    void ActivateGift(bool activate);
    void ActivateSecondGift(bool activate);
    void ActivateRoadGift(bool activate);
    void ActivateRocket(bool activate);

    RaspberryTreasureGift* CurrentGift() const { return currentGift_; }
    RaspberryTreasureGift* CurrentSecondGift() const { return currentSecondGift_; }
    RaspberryTreasureGift* CurrentRoadGift() const { return currentRoadGift_; }
    RocketBooster* CurrentRocket() const { return currentRocket_; }

    void Clear();
    void Crush();
    bool Activated() const { return activated_; }

private:
    void SetupItem(ICollectibleItem& item, ISoundPlayer& audioService, engine::IHaptics& haptics);
    void ActivateItem(ICollectibleItem* item, engine::GameObject* parent, bool activate);

    RaspberryTreasureGift* currentGift_ = nullptr;
    RaspberryTreasureGift* currentSecondGift_ = nullptr;
    RaspberryTreasureGift* currentRoadGift_ = nullptr;
    RocketBooster* currentRocket_ = nullptr;
    int currentStage_ = 0;
    bool activated_ = false;
};

}  // namespace app
