#pragma once
#include <vector>

#include "engine/input/IWorldHitProvider.h"
#include "engine/scene/Component.h"

namespace app {

// Lets the event system find the pressable colliders of this object's scene (those on the Pressable layer)
// while the object is active.
class ColliderHitProvider : public engine::Component, public engine::IWorldHitProvider {
public:
    static constexpr int PressableLayer = 8;

    void OverlapPointAll(engine::Vector2 world, std::vector<engine::GameObject*>& hits) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace app
