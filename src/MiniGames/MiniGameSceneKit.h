#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Scene.h"

namespace engine {
class SpriteRenderer;
}

namespace app {

class Transition;

// The pieces every game scene has: its own camera (world units, 100 screen pixels each) and its curtain,
// open at load. Presses reach the scene's colliders through the engine's own collider hits.
class MiniGameSceneKit {
public:
    static void AddCamera(engine::Scene& scene);
    static Transition& AddCurtain(engine::Scene& scene);
    // A sprite object; `key` is a content key. The picture is left out, with a warning, when it is missing.
    static engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& key, int sortingLayer,
                                             int order = 0);
};

}  // namespace app
