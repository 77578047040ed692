#pragma once
#include <vector>

#include "MiniGames/RaspberryTreasure/ICollectibleItem.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace app {

class RaspberryTreasureGiftEventsHandler;

// The gift pick-up: one look per stage (index 0, 1, 2), each an object of its own with its animator
// (triggers "Idle", "Move", "Collect", "Progress"); the collect clip's event is the catch's haptic
// and sound. Also the look of the catching game's falling gifts.
class RaspberryTreasureGift : public engine::Component, public ICollectibleItem {
public:
    std::vector<engine::Animator*> animator;
    std::vector<RaspberryTreasureGiftEventsHandler*> raspberryTreasureGiftEventsHandler;

    void Activate(int stage) override;
    void ActivateMove(int stage);
    void Setup(ISoundPlayer& audioService, engine::IHaptics& haptics) override;
    void PlayIdle() override { Play("Idle"); }
    void PlayMove() { Play("Move"); }
    void PlayCollect() { Trigger("Collect"); }
    void PlayProgress() { Trigger("Progress"); }

    bool Collected() const override { return collected_; }
    void SetCollected(bool collected) override { collected_ = collected; }
    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    engine::Transform& ItemTransform() const override { return GetTransform(); }
    int CurrentStage() const { return currentStage_; }

private:
    void Play(const char* trigger);
    void Trigger(const char* trigger);
    engine::Animator* Active() const;

    bool collected_ = false;
    int currentStage_ = 0;
};

}  // namespace app
