#pragma once
#include "MiniGames/RaspberryTreasure/ICollectibleItem.h"
#include "MiniGames/TriggerAnimator.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class RaspberryTreasureRocketEventsHandler;

// The rocket pick-up that starts the boost. It has one look for every stage. Once caught it grows and flies
// off (0.8 s), plays its collect and is gone 0.82 s later; the next placement puts it back in shape.
class RocketBooster : public engine::Component, public ICollectibleItem {
public:
    TriggerAnimator* animator = nullptr;
    RaspberryTreasureRocketEventsHandler* raspberryTreasureRocketEventsHandler = nullptr;

    void Activate(int) override {}
    void Setup(ISoundPlayer& audioService, engine::IHaptics& haptics) override;
    void PlayIdle() override { Trigger("Idle"); }
    void PlayCollect();
    bool Collected() const override { return collected_; }
    void SetCollected(bool collected) override { collected_ = collected; }
    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    engine::Transform& ItemTransform() const override { return GetTransform(); }

private:
    engine::Task<> Disable();
    void Trigger(const char* name) {
        if (animator) animator->SetTrigger(name);
    }

    bool collected_ = false;
};

}  // namespace app
