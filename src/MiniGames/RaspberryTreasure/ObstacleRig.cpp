/*
 * Builds an obstacle's picture as a small tree of objects and puts the animator on the obstacle
 * itself. The pivot takes the squash, while the art and the cracks hang under it and follow.
 */
#include "MiniGames/RaspberryTreasure/ObstacleRig.h"

#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/RaspberryTreasure/";
// The obstacles' pictures are 1.1 units high and stand on their lower edge.
constexpr float HalfHeight = 0.55f;

}  // namespace

engine::Animator& ObstacleRig::Add(engine::GameObject& obstacle, const std::string& art,
                                   std::shared_ptr<const engine::AnimatorController> controller) {
    auto& pivot = obstacle.CreateChild("Picture");
    auto& picture = pivot.CreateChild("Art");
    // Raised by half its height, the 1.1 unit picture has its lower edge at 0.55 - 0.55 = 0, on
    // the pivot, so scaling the pivot keeps the foot on the road.
    picture.GetTransform().SetLocalPosition({0.0f, HalfHeight, 0.0f});
    MiniGameSceneKit::AddSprite(picture, Art + art, engine::SortingLayers::MiniGame, 2);
    auto& crack = pivot.CreateChild("Crack");
    crack.GetTransform().SetLocalPosition({0.0f, HalfHeight, -0.01f});
    // One sorting step above the art and fully transparent until an animation shows it.
    MiniGameSceneKit::AddSprite(crack, Art + "ObstacleCrack", engine::SortingLayers::MiniGame, 3).SetAlpha(0.0f);
    auto& animator = obstacle.AddComponent<engine::Animator>();
    if (controller) animator.SetController(std::move(controller));
    return animator;
}

}  // namespace app
