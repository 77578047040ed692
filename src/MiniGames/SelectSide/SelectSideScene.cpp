/*
 * Creates the scene's objects and wires their components together by pointer. Each authored name
 * becomes a place and an object, registered together in the container's side list and place map
 * for its phase. The tutorial takes its demonstration object from those lists, so they must be
 * filled first. The idle hint component comes from the caller's callback, and Build then sets its
 * anchors.
 */
#include "MiniGames/SelectSide/SelectSideScene.h"

#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/SelectSide/Location.h"
#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideLearning.h"
#include "MiniGames/SelectSide/Sides.h"
#include "MiniGames/SelectSide/SelectSideIdleHint.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

constexpr float HalfWidth = 9.6f;
constexpr float HalfHeight = 5.4f;

// Two place slots per side and phase, so no phase's places cover another's.
engine::Vector3 Slot(bool right, int phase, int index) {
    static constexpr float Xs[2] = {7.4f, 4.2f};
    static constexpr float Ys[3] = {2.7f, 0.2f, -2.4f};
    // The right side in phase 1 with index 1 gives x 4.2 + 0.4 = 4.6 and y 0.2 - 0.6 = -0.4; the
    // left side mirrors x to -4.6. Index 2 falls on the slot of index 0 again, so a side has two
    // distinct slots per phase.
    float x = Xs[index % 2] + (phase == 1 ? 0.4f : 0.0f);
    return {right ? x : -x, Ys[phase] + (index % 2 ? -0.6f : 0.0f), 0.0f};
}

engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

}  // namespace

void SelectSideScene::Build(engine::Scene& scene, const SelectSideSceneData& data,
                            const std::function<SelectSideIdleHint&(engine::GameObject&)>& addIdleHint) {
    MiniGameSceneKit::AddCamera(scene);
    const std::string art = "MiniGames/" + data.artFolder + "/";

    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, art + "Background", engine::SortingLayers::Background);

    // Shared by the Sides object and every sortable object, so a wrongly dropped object returns to
    // where it was first offered. Its x of 0 lies between the zones, so a drop right there counts
    // as neither side.
    engine::Vector3 selectingArea{0.0f, SelectingAreaY, 0.0f};
    auto& sidesObject = Anchor(scene, "Sides", selectingArea);
    auto& sides = sidesObject.AddComponent<Sides>();
    // 9.6 - 1.8 = 7.8, the stretch from a zone's inner edge to the outer limit.
    float zoneWidth = HalfWidth - ZoneInnerX;
    auto addZone = [&](const char* name, float centreX) -> engine::BoxCollider2D& {
        auto& zone = scene.CreateObject(name);
        zone.GetTransform().SetPosition({centreX, 0.0f, 0.0f});
        // The height of 10.8 is centred on y 0, so a zone covers y from -5.4 to 5.4.
        auto& box = zone.AddComponent<engine::BoxCollider2D>(engine::Vector2{zoneWidth, 2.0f * HalfHeight});
        box.SetTrigger(true);
        return box;
    };
    // The centre lies at 1.8 + 3.9 = 5.7, so the right box spans x from 1.8 to 9.6 and the left
    // one mirrors it.
    sides.leftZone = &addZone("LeftZone", -(ZoneInnerX + zoneWidth / 2.0f));
    sides.rightZone = &addZone("RightZone", ZoneInnerX + zoneWidth / 2.0f);

    auto& containerObject = scene.CreateObject("ObjectsForPlacementContainer");
    auto& container = containerObject.AddComponent<ObjectsForPlacementContainer>();
    // These arrays let the loop below choose a list or map by phase number; their order must match
    // the order in which the container numbers its phases.
    ObjectsForPlacementContainer::Objects* leftLists[] = {&container.leftSideObjects, &container.leftSideObjects2,
                                                          &container.leftSideObjects3};
    ObjectsForPlacementContainer::Objects* rightLists[] = {&container.rightSideObjects, &container.rightSideObjects2,
                                                           &container.rightSideObjects3};
    ObjectsForPlacementContainer::Locations* maps[] = {&container.locations, &container.locations2,
                                                       &container.locations3};

    auto& places = scene.CreateObject("Places");
    auto& objects = scene.CreateObject("Objects");
    for (int phase = 0; phase < 3; ++phase) {
        // Creating the place and the object in one step keeps the container's rule: each object
        // gets one side list and a place in the map of the same phase.
        auto add = [&](const std::string& name, bool right, int index) {
            auto& place = places.CreateChild(name + "Place");
            place.GetTransform().SetPosition(Slot(right, phase, index));
            MiniGameSceneKit::AddSprite(place, art + data.placeArt, engine::SortingLayers::Default);
            auto& location = place.AddComponent<Location>();
            location.animator = &place.AddComponent<TriggerAnimator>();
            // Hidden places come back only through ShowObjectsByState with isValueDisable, which
            // the life cycle passes for WhatGrowsWhere. Data for another game that sets this flag
            // would keep its later places hidden.
            if (data.hideLaterPlaces && phase > 0) place.SetActive(false);

            auto& object = objects.CreateChild(name);
            object.GetTransform().SetPosition(selectingArea);
            MiniGameSceneKit::AddSprite(object, art + name, engine::SortingLayers::MiniGame);
            object.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.8f, 1.8f});
            auto& placement = object.AddComponent<ObjectForPlacement>();
            placement.animator = &object.AddComponent<TriggerAnimator>();
            // Stays inactive until Show offers it or the tutorial borrows it.
            object.SetActive(false);
            (right ? rightLists : leftLists)[phase]->push_back(&placement);
            maps[phase]->emplace_back(&placement, &location);
        };
        const auto& p = data.phases[phase];
        // The index restarts for each side, so the first left and first right object get mirrored
        // slots.
        for (size_t i = 0; i < p.left.size(); ++i) add(p.left[i], false, static_cast<int>(i));
        for (size_t i = 0; i < p.right.size(); ++i) add(p.right[i], true, static_cast<int>(i));
    }

    // Starts inactive and fully transparent until the tutorial shows it. The scale gives 31 x 0.64
    // = 19.84 by 17.5 x 0.64 = 11.2 units, against the 19.2 by 10.8 that the half sizes above
    // describe.
    auto& blurObject = scene.CreateObject("Blur");
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::UI);
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learningObject = scene.CreateObject("SelectSideLearning");
    auto& learning = learningObject.AddComponent<SelectSideLearning>();
    learning.helpHandAnchor = &Anchor(scene, "TutorialHandAnchor", {0.0f, -1.2f, 0.0f});
    // The first phase needs at least one left object, since front() on an empty vector is
    // undefined. That object also has a place in the first map, which the tutorial looks up.
    learning.objectForPlacement = container.leftSideObjects.front();
    learning.blur = &blur;
    learning.miniGame = data.game;

    auto& hintObject = scene.CreateObject("IdleHint");
    // The callback must return the hint it put on this object, because the fields set below belong
    // to that component.
    auto& hint = addIdleHint(hintObject);
    hint.handAnchor = &Anchor(scene, "HandAnchor", {0.0f, -1.2f, 0.0f});
    // Both hint targets sit at the zones' centres, x -5.7 and 5.7, so the hand taps well inside
    // the side it points to.
    hint.leftSide = &Anchor(scene, "LeftSideHint", {-(ZoneInnerX + zoneWidth / 2.0f), 0.0f, 0.0f});
    hint.rightSide = &Anchor(scene, "RightSideHint", {ZoneInnerX + zoneWidth / 2.0f, 0.0f, 0.0f});

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

}  // namespace app
