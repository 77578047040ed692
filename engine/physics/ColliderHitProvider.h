#pragma once
#include <vector>

#include "engine/input/IWorldHitProvider.h"

namespace engine {

class Runtime;

// Answers the event system's world hit tests with the runtime's colliders (Physics2D::OverlapPointAll), one
// entry per object however many of its colliders contain the point. The EventSystem keeps one, so objects
// with colliders get presses and drags with no set-up. It never creates the collision world: a runtime
// without one has no colliders to hit.
class ColliderHitProvider : public IWorldHitProvider {
public:
    explicit ColliderHitProvider(Runtime& runtime) : runtime_(runtime) {}
    void OverlapPointAll(Vector2 world, std::vector<GameObject*>& hits) override;

private:
    Runtime& runtime_;
};

}  // namespace engine
