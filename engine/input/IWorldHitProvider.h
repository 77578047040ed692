#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Finds world objects (colliders) under a world point for the event system, which ranks them by their
// renderers' draw order. Register with EventSystem::AddHitProvider.
class IWorldHitProvider {
public:
    virtual ~IWorldHitProvider() = default;
    // Appends every enabled, active object whose shape contains `world`, in any order.
    virtual void OverlapPointAll(Vector2 world, std::vector<GameObject*>& hits) = 0;
};

}  // namespace engine
