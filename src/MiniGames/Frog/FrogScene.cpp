/*
 * Assembles the frog mini-game's objects in code and hands the engine a definition that pairs this
 * build with the installer's bindings. Build makes the camera first, then the water, the way with
 * its pads, and after them the frog, the tutorial and the hint. The parts are joined by plain
 * pointers and references set here, so an object has to exist before the one that refers to it.
 * The order in which pads enter the way is the order of the path, and both the tutorial and the
 * hint pick their pad by it.
 */
#include "MiniGames/Frog/FrogScene.h"

#include "MiniGames/Blur.h"
#include "MiniGames/Frog/Frog.h"
#include "MiniGames/Frog/FrogCameraMover.h"
#include "MiniGames/Frog/FrogGamePositionSetter.h"
#include "MiniGames/Frog/FrogInstaller.h"
#include "MiniGames/Frog/FrogLearning.h"
#include "MiniGames/Frog/HelpHandFrog.h"
#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/TriggerAnimator.h"
#include "Onboarding/Transition.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::frog_game {
namespace {

const std::string Art = "MiniGames/Frog/";
// A gentle wave of the pads' heights along the way.
constexpr float PadHeights[FrogScene::PadCount] = {-2.6f, -1.9f, -2.8f, -1.7f, -2.5f, -1.8f, -2.2f};

}  // namespace

std::string FrogScene::PadName(int index) { return "LilyPad" + std::to_string(index); }

void FrogScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    auto& cameraComponent = *scene.FindObjectOfType<engine::Camera>(true);
    engine::GameObject& camera = cameraComponent.GetGameObject();

    auto& pond = scene.CreateObject("Pond");
    // Three screens of water: the camera travels about two.
    for (int i = 0; i < 3; ++i) {
        auto& water = pond.CreateChild("Water" + std::to_string(i));
        // The tiles are placed at x = 0, 19.2 and 38.4, which carries the water past the last
        // pad's local x of 26.2.
        water.GetTransform().SetPosition({19.2f * static_cast<float>(i), 0.0f, 1.0f});
        MiniGameSceneKit::AddSprite(water, Art + "Water", engine::SortingLayers::Background);
    }

    // The pads, the bank and the frog are all children of this root, so moving it shifts the whole
    // game together.
    auto& root = scene.CreateObject("FrogGame");
    root.AddComponent<FrogGamePositionSetter>().camera = &cameraComponent;
    auto& way = root.AddComponent<LeafsWay>();
    for (int i = 0; i < PadCount; ++i) {
        auto& padObject = root.CreateChild(PadName(i));
        // Pad 0 stands at local x 2.2 and pad 6 at 2.2 + 4 * 6 = 26.2. A larger PadCount also
        // needs new entries in PadHeights, or the added pads get height 0.
        padObject.GetTransform().SetLocalPosition({2.2f + PadSpacing * static_cast<float>(i), PadHeights[i], 0.0f});
        bool home = i == PadCount - 1;
        MiniGameSceneKit::AddSprite(padObject, Art + (home ? "LilyPadHome" : "LilyPad"),
                                    engine::SortingLayers::Default);
        padObject.AddComponent<engine::CircleCollider2D>(1.2f);
        auto& pad = padObject.AddComponent<Leaf>();
        // The list must run from the first pad to the home pad: LeafsWay takes its front as the
        // start and its back as the finish.
        way.leaves.push_back(&pad);
    }
    // The frog sits on the first pad from the start.
    way.leaves.front()->IsClicked = true;
    auto& bank = root.CreateChild("FrogHouse");
    // With seven pads this gives x = 2.2 + 24 + 2.6 = 28.8, always 2.6 to the right of the home
    // pad.
    bank.GetTransform().SetLocalPosition({2.2f + PadSpacing * (PadCount - 1) + 2.6f, 0.2f, 0.5f});
    MiniGameSceneKit::AddSprite(bank, Art + "FrogHouse", engine::SortingLayers::Default, -1);

    auto& frogObject = root.CreateChild("Frog");
    auto& frog = frogObject.AddComponent<Frog>();
    frog.offsetToLeaf = {0.0f, 0.55f, -0.5f};
    frog.jumpDuration = 0.6f;
    // Built from the pad's position and the frog's own offset, so changing either moves the
    // starting pose too. With the root at the origin the frog starts at height -2.6 + 0.55 =
    // -2.05.
    frogObject.GetTransform().SetPosition(way.leaves.front()->GetTransform().Position() + frog.offsetToLeaf);
    // The picture and its animator sit on a child, apart from the transform that places the frog.
    auto& graphic = frogObject.CreateChild("FrogSprite");
    MiniGameSceneKit::AddSprite(graphic, Art + "Frog", engine::SortingLayers::MiniGame);
    frog.graphic = &graphic;
    frog.animator = &graphic.AddComponent<TriggerAnimator>();

    camera.AddComponent<FrogCameraMover>();

    auto& blur = MiniGameSceneKit::AddBlur(camera);

    auto& learning = scene.CreateObject("FrogLearning").AddComponent<FrogLearning>();
    // Index 1 is the first pad to jump to, as the frog already sits on pad 0; the way needs at
    // least two pads here.
    learning.leaf = way.leaves[1];
    learning.blur = &blur;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandFrog>();
    // As a child of the camera the anchor keeps its place in the view while the camera travels
    // along the pond.
    auto& handAnchor = camera.CreateChild("HandAnchor");
    handAnchor.GetTransform().SetLocalPosition({0.0f, -4.6f, 0.0f});
    hint.handAnchor = &handAnchor;

    MiniGameSceneKit::AddCloseButton(scene);
    auto& transition = MiniGameSceneKit::AddCurtain(scene);
    // Hung on the camera for the same reason: the curtain must still cover the view at the far
    // bank.
    transition.GetTransform().SetParent(&camera.GetTransform(), true);
}

engine::SceneDefinition FrogScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &Build;
    definition.install = &FrogInstaller::InstallBindings;
    return definition;
}

}  // namespace app::frog_game
