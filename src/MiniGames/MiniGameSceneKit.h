#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace engine {
class AnimatorController;
class SpriteRenderer;
}

namespace app {

class Blur;
class CloseMiniGameButton;
class Transition;

// The pieces every game scene has: its own camera (world units, 100 screen pixels each) and its curtain,
// open at load. Presses reach the scene's colliders through the engine's own collider hits.
class MiniGameSceneKit {
public:
    static void AddCamera(engine::Scene& scene);
    static Transition& AddCurtain(engine::Scene& scene);
    // The two-tap close button in the top left corner, which no game plays in, on a canvas of its own
    // ("CloseCanvas", the button's parent); it leaves the game through the game's life cycle.
    static CloseMiniGameButton& AddCloseButton(engine::Scene& scene);
    // The animator content/anims/<name>.json; none, with a warning, when it cannot be read.
    static std::shared_ptr<const engine::AnimatorController> LoadAnimator(const std::string& name);
    // A sprite object; `key` is a content key. The picture is left out, with a warning, when it is missing.
    static engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& key, int sortingLayer,
                                             int order = 0);
    // The picture of a content key; none, with a warning, when it is missing.
    static engine::Sprite LoadSprite(const std::string& key);
    // A tutorial's dimming overlay over the whole view, under the camera (so it stays put when the camera
    // moves): see-through and switched off until its tutorial shows it.
    static Blur& AddBlur(engine::GameObject& camera);

    // The scene's component of that type, active or not, for the scene container's bindings; a scene built
    // without it fails its load with an error naming the scene and `what`.
    template <typename T>
    static T& Required(engine::Scene& scene, const char* what) {
        if (auto* c = scene.FindObjectOfType<T>(true)) return *c;
        throw std::runtime_error(std::string("The scene ") + scene.Name() + " has no " + what);
    }
};

}  // namespace app
