#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace engine

namespace app {

// The runner's character as a rig of pictures (scooter, tail, body, head on the body) under "Rig", moved by
// the runner animator, which sits on the runner's own object so its clip events reach the Runner. The clips
// move only the parts: the runner's object stays free for the slide-in and the jumps.
class RunnerRig {
public:
    static constexpr const char* AnimatorName = "runner";

    // `character` names the art: <character>Body, <character>Head, <character>Tail; the tail's root lies
    // at `tailRoot` from the picture's centre (in units, y up).
    static engine::Animator& Add(engine::GameObject& runner, const std::string& character, engine::Vector3 tailRoot,
                                 std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace app
