/*
 * Builds the character's pictures through one helper, which creates a child, places it and gives
 * it a sprite. The parts share a layer and order, so their z decides what covers what.
 */
#include "MiniGames/RaspberryTreasure/RunnerRig.h"

#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/RaspberryTreasure/";

// Each part's picture is centred on the point it turns about; the nearer parts have the smaller z.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, const std::string& key,
                         engine::Vector3 at) {
    auto& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(at);
    MiniGameSceneKit::AddSprite(part, Art + key, engine::SortingLayers::MiniGame, 4);
    return part;
}

}  // namespace

engine::Animator& RunnerRig::Add(engine::GameObject& runner, const std::string& character, engine::Vector3 tailRoot,
                                 std::shared_ptr<const engine::AnimatorController> controller) {
    auto& rig = runner.CreateChild("Rig");
    rig.GetTransform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    Part(rig, "Scooter", "Scooter", {0.01f, -0.26f, 0.03f});
    // Only x and y of `tailRoot` are used; the depth is fixed to lie between scooter and body.
    Part(rig, "Tail", character + "Tail", {tailRoot.x, tailRoot.y, 0.02f});
    auto& body = Part(rig, "Body", character + "Body", {-0.05f, -0.55f, 0.01f});
    // Placed relative to the body, which carries it along: in the rig's frame it lies at (0.03,
    // 0.13) with z 0.0, in front of the body's 0.01.
    Part(body, "Head", character + "Head", {0.08f, 0.68f, -0.01f});
    auto& animator = runner.AddComponent<engine::Animator>();
    // With a null controller the animator is still added, so the returned reference holds.
    if (controller) animator.SetController(std::move(controller));
    return animator;
}

}  // namespace app
