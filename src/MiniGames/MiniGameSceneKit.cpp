/*
 * Builds the common pieces of a game scene out of engine objects and loads their pictures, rigs
 * and animators from content. Each Add method creates the object, configures its components, wires
 * the script component to the renderer it drives and returns a reference, except for the camera.
 * Content that fails to load is caught and logged here, so a missing file costs a picture and not
 * the whole scene. The camera has to be added before the close button, which looks it up to become
 * its child.
 */
#include "MiniGames/MiniGameSceneKit.h"

#include <exception>
#include <filesystem>

#include "MiniGames/Blur.h"
#include "Onboarding/Transition.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {

void MiniGameSceneKit::AddCamera(engine::Scene& scene) {
    auto& object = scene.CreateObject("MiniGameCamera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    // The size is half the view's height: 5.4 units up and 5.4 down give 10.8 units, or 1080
    // pixels at 100 pixels a unit.
    camera.SetOrthographicSize(5.4f);
    // Above the map or cartoon the game is loaded over.
    camera.SetDepth(10);
}

Transition& MiniGameSceneKit::AddCurtain(engine::Scene& scene) {
    auto& object = scene.CreateObject("Transition");
    object.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    auto& graphic = object.CreateChild("Curtain").AddComponent<engine::SkeletonAnimation>();
    graphic.SetSortingLayer("Curtain");
    std::filesystem::path rig = std::filesystem::path(BERRYLAND_CONTENT_DIR) / Transition::RigFile;
    try {
        graphic.SetSkeletonData(engine::SkeletonData::LoadFile(rig));
    } catch (const std::exception& e) {
        // The curtain still takes its time and plays its sound; it just shows nothing.
        engine::Log::Warning("The curtain rig {} cannot be read: {}", rig.string(), e.what());
    }
    auto& transition = object.AddComponent<Transition>();
    // Set whether or not the rig was read, so the transition has a component to work with in both
    // cases.
    transition.graphic = &graphic;
    return transition;
}

CloseMiniGameButton& MiniGameSceneKit::AddCloseButton(engine::Scene& scene) {
    // Under the camera, so it stays in its corner in a game whose camera moves.
    auto* camera = scene.FindObjectOfType<engine::Camera>(true);
    // Without a camera in the scene the canvas becomes a root object and stays where it was
    // created.
    auto& canvas = scene.CreateObject("CloseCanvas", camera ? &camera->GetTransform() : nullptr);
    canvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    // The view reaches 9.6 units left and 5.4 up, so the button's centre lies 0.85 units from both
    // edges (9.6 - 8.75 and 5.4 - 4.55).
    auto& object = canvas.CreateChild("CloseMiniGameButton");
    // The camera shows 19.2 by 10.8 units around its position.
    object.GetTransform().SetLocalPosition({-8.75f, 4.55f, 0.0f});
    auto& image = object.AddComponent<engine::Image>();
    image.SetSize({1.1f, 1.1f});
    try {
        image.SetSprite(engine::Sprite::Load("MiniGames/CloseButton"));
    } catch (const std::exception& e) {
        engine::Log::Warning("The close button has no picture: {}", e.what());
    }
    // Added even when the picture failed to load, so the game can still be left through it.
    auto& button = object.AddComponent<CloseMiniGameButton>();
    button.image = &image;
    return button;
}

std::shared_ptr<const engine::AnimatorController> MiniGameSceneKit::LoadAnimator(const std::string& name) {
    auto path = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / (name + ".json");
    try {
        return engine::AnimatorController::LoadFile(path);
    } catch (const std::exception& e) {
        engine::Log::Warning("The animator {} cannot be read: {}", path.string(), e.what());
        // The caller gets a null pointer and has to check for it before using the controller.
        return nullptr;
    }
}

engine::SpriteRenderer& MiniGameSceneKit::AddSprite(engine::GameObject& object, const std::string& key,
                                                    int sortingLayer, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // Layer and order are set before the load that may throw, so a renderer left without its
    // picture still has its place in the drawing order.
    renderer.SetSortingLayer(sortingLayer);
    renderer.SetSortingOrder(order);
    try {
        renderer.SetSprite(engine::Sprite::Load(key));
    } catch (const std::exception& e) {
        engine::Log::Warning("{} has no picture: {}", object.Name(), e.what());
    }
    return renderer;
}

engine::Sprite MiniGameSceneKit::LoadSprite(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("The picture {} is missing: {}", key, e.what());
        // An empty sprite, which the caller can store like a loaded one.
        return {};
    }
}

Blur& MiniGameSceneKit::AddBlur(engine::GameObject& camera) {
    auto& object = camera.CreateChild("Blur");
    // Scaled, the overlay covers 19.84 by 11.2 units (0.64 * 31 and 0.64 * 17.5), a little more
    // than the 19.2 by 10.8 the camera shows. A larger camera size would need a larger scale here.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    object.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& renderer = AddSprite(object, "Blur/overlay", engine::SortingLayers::Default, 10);
    // Alpha zero and the inactive object are two separate switches: showing the overlay takes
    // activating the object and raising the alpha.
    renderer.SetAlpha(0.0f);
    auto& blur = object.AddComponent<Blur>();
    blur.spriteRenderer = &renderer;
    object.SetActive(false);
    return blur;
}

}  // namespace app
