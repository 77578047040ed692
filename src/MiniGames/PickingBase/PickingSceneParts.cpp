/*
 * Builds the shared objects of a picking scene and later binds them for injection. The builders
 * give the objects fixed names, and BindSceneObjects finds them by those same names, so a rename
 * has to be made in both places. It therefore runs after the builders, and after the scene has
 * added its own Transition and BucketProgressBar objects.
 */
#include "MiniGames/PickingBase/PickingSceneParts.h"


#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/BucketProgressBar.h"
#include "MiniGames/PickingBase/ItemMover.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickLearning.h"
#include "Onboarding/Transition.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

engine::GameObject& PickingSceneParts::Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

PickingSceneParts::BucketParts PickingSceneParts::AddBucket(engine::Scene& scene, const std::string& art,
                                                            engine::Vector3 at) {
    auto& object = scene.CreateObject("Bucket");
    object.GetTransform().SetPosition(at);
    MiniGameSceneKit::AddSprite(object, art + "Bucket", engine::SortingLayers::MiniGame, 0);
    auto& bucket = object.AddComponent<Bucket>();

    // The zone is a child of the bucket, so the drop area follows it when the bucket moves.
    auto& zone = object.CreateChild("BucketZone");
    auto& box = zone.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.6f, 2.4f});
    // A trigger only detects overlap, so the zone does not push items away.
    box.SetTrigger(true);

    auto& mover = scene.CreateObject("ItemMover").AddComponent<ItemMover>();
    // The mover keeps the collider's address, so the zone has to live as long as the mover tests
    // drops.
    mover.targetCollider = &box;
    auto& path = scene.CreateObject("Trajectory");
    // The order of the offsets is the order of flight: above the bucket first, then down into it.
    // For a bucket at (2, -3) the waypoints are (2, -0.6) and (2, -2.7).
    for (engine::Vector3 offset : {engine::Vector3{0.0f, 2.4f, 0.0f}, engine::Vector3{0.0f, 0.3f, 0.0f}}) {
        auto& waypoint = path.CreateChild("Waypoint");
        waypoint.GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.z});
        mover.itemMoveTrajectory.push_back(&waypoint);
    }
    return {&bucket, &mover, &object};
}

ItemsContainer& PickingSceneParts::AddContainer(engine::Scene& scene) {
    return scene.CreateObject("ItemsContainer").AddComponent<ItemsContainer>();
}

Blur& PickingSceneParts::AddBlur(engine::Scene& scene) {
    auto& holder = scene.CreateObject("Blur");
    auto& overlay = holder.CreateChild("Overlay");
    overlay.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    overlay.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& renderer = MiniGameSceneKit::AddSprite(overlay, "Blur/overlay", engine::SortingLayers::Default, 100);
    // Starts fully transparent, so that a fade-in has no visible jump.
    renderer.SetAlpha(0.0f);
    auto& blur = holder.AddComponent<Blur>();
    // Blur sits on the holder and draws through the child, so switching the overlay off leaves the
    // component's own object active.
    blur.spriteRenderer = &renderer;
    overlay.SetActive(false);
    return blur;
}

// The caller still has to set the learning's item, which stays null here, and its miniGame, which
// stays at the raspberries default.
PickLearning& PickingSceneParts::AddLearning(engine::Scene& scene, Blur& blur, engine::Vector3 handStart) {
    auto& learning = scene.CreateObject("PickLearning").AddComponent<PickLearning>();
    learning.startHelpHandAnchor = &Anchor(scene, "TutorialHandAnchor", handStart);
    learning.moveDuration = 1.0f;
    learning.blur = &blur;
    return learning;
}

// Each piece is looked up by object name and component type together, so both have to match.
void PickingSceneParts::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<Bucket>(scene, "Bucket"));
    container.BindInstance(MiniGameSceneKit::Required<ItemsContainer>(scene, "ItemsContainer"));
    container.BindInstance(MiniGameSceneKit::Required<ItemMover>(scene, "ItemMover"));
    container.BindInstance(MiniGameSceneKit::Required<PickLearning>(scene, "PickLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    container.BindInstance<BucketProgressBar>(
        MiniGameSceneKit::Required<BucketProgressBar>(scene, "BucketProgressBar"));
}

}  // namespace app
