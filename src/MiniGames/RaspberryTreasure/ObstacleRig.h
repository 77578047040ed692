#pragma once
#include <memory>
#include <string>

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace engine

namespace app {

// An obstacle's picture on a pivot at its foot ("Picture"; the art and its cracks sit above it), played by
// the obstacle animator on the obstacle's own object: "Crush" squashes the picture onto the road and shows
// the cracks, "Clear" stands it up again. The clips move only the pivot, so the mover keeps the object.
class ObstacleRig {
public:
    static constexpr const char* AnimatorName = "obstacle";

    // `art` names the obstacle's picture.
    static engine::Animator& Add(engine::GameObject& obstacle, const std::string& art,
                                 std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace app
