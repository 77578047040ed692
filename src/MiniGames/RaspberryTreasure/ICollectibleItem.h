#pragma once

namespace engine {
class GameObject;
class IHaptics;
class Transform;
}  // namespace engine

namespace app {

class ISoundPlayer;

// A pick-up an obstacle carries (a gift or the rocket). Setup hands it the services its animation events
// use; Activate shows the look of a stage.
class ICollectibleItem {
public:
    virtual ~ICollectibleItem() = default;
    virtual void Activate(int stage) = 0;
    virtual void Setup(ISoundPlayer& audioService, engine::IHaptics& haptics) = 0;
    virtual void PlayIdle() = 0;
    virtual bool Collected() const = 0;
    virtual void SetCollected(bool collected) = 0;
    virtual engine::GameObject& ItemObject() const = 0;
    virtual engine::Transform& ItemTransform() const = 0;
};

}  // namespace app
