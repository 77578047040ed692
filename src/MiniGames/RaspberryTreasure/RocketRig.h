#pragma once
#include <memory>

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace engine

namespace app {

// The rocket as a body with its flame at the nozzle ("Body", "Body/Flame"), played by the rocket animator
// on the rocket's own object, where its clip events reach the rocket's events handler. The clips move only
// the parts: the catch's grow-and-fly tweens keep the object.
class RocketRig {
public:
    static constexpr const char* AnimatorName = "rocket";

    static engine::Animator& Add(engine::GameObject& rocket, std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace app
