#pragma once
#include "MiniGames/RaspberryTreasure/ICollectibleItem.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}

namespace app {

class RaspberryTreasureRocketEventsHandler;

// The rocket pick-up that starts the boost. It has one look for every stage. Once caught it grows and flies
// off (0.8 s), plays its collect (whose clip event is the catch's sound) and is gone 0.82 s later, back on
// its idle for the next placement, which puts it back in shape.
class RocketBooster : public engine::Component, public ICollectibleItem {
public:
    engine::Animator* animator = nullptr;  // triggers "Collect" and "Idle"
    RaspberryTreasureRocketEventsHandler* raspberryTreasureRocketEventsHandler = nullptr;

    void Activate(int) override {}
    void Setup(ISoundPlayer& audioService, engine::IHaptics& haptics) override;
    void PlayIdle() override;
    void PlayCollect();
    bool Collected() const override { return collected_; }
    void SetCollected(bool collected) override { collected_ = collected; }
    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    engine::Transform& ItemTransform() const override { return GetTransform(); }

private:
    engine::Task<> Disable();

    bool collected_ = false;
};

}  // namespace app
