/*
 * Builds the rocket's parts under the given object and returns the animator that plays them. The
 * body hangs from the rocket and the flame from the body, so moving the body carries the flame
 * along.
 */
#include "MiniGames/RaspberryTreasure/RocketRig.h"

#include <string>

#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/RaspberryTreasure/";
// The nozzle lies 0.18 units below the body picture's centre; the flame picture is centred on it.
constexpr float NozzleY = -0.18f;

}  // namespace

engine::Animator& RocketRig::Add(engine::GameObject& rocket,
                                 std::shared_ptr<const engine::AnimatorController> controller) {
    auto& body = rocket.CreateChild("Body");
    MiniGameSceneKit::AddSprite(body, Art + "RocketBody", engine::SortingLayers::MiniGame, 6);
    auto& flame = body.CreateChild("Flame");
    // The flame sits slightly back in z and sorts at 5 against the body's 6, which keeps it behind
    // the body.
    flame.GetTransform().SetLocalPosition({0.0f, NozzleY, 0.01f});
    MiniGameSceneKit::AddSprite(flame, Art + "RocketFlame", engine::SortingLayers::MiniGame, 5);
    auto& animator = rocket.AddComponent<engine::Animator>();
    // A null controller is allowed: the animator is still added and returned, just without one.
    if (controller) animator.SetController(std::move(controller));
    return animator;
}

}  // namespace app
