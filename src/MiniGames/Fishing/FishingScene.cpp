/*
 * Builds the whole fishing scene in code and wires its components by pointer. The swim area, the
 * characters and the fish hang under Gameplay, while the bar and the blur hang under the camera.
 * Definition pairs Build with the installer, which looks up the components Build has made, so
 * Build has to run first.
 */
#include "MiniGames/Fishing/FishingScene.h"

#include "MiniGames/Blur.h"
#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishFactory.h"
#include "MiniGames/Fishing/FishIcon.h"
#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "MiniGames/Fishing/FishSpritesContainer.h"
#include "MiniGames/Fishing/Fisher.h"
#include "MiniGames/Fishing/FishesProgressBar.h"
#include "MiniGames/Fishing/FishingInstaller.h"
#include "MiniGames/Fishing/FishingLearning.h"
#include "MiniGames/Fishing/HelpHandAnchor.h"
#include "MiniGames/Fishing/HelpHandFishing.h"
#include "MiniGames/Fishing/Sea.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/TriggerAnimator.h"
#include "Onboarding/Transition.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::fishing {
namespace {

const std::string Art = "MiniGames/Fishing/";

// The place is given in world units, whatever the parent's transform.
engine::GameObject& Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetPosition(at);
    return o;
}

// Each fish is one object: its picture (facing left), the collider it is tapped on and its mouth marker.
Fish& MakeFish(engine::GameObject& parent) {
    auto& object = parent.CreateChild("Fish");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayer(engine::SortingLayers::MiniGame);
    object.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.7f, 1.0f});
    auto& mouth = object.CreateChild("Mouth");
    // The picture faces left, so the mouth lies at negative x, 0.1 inside the edge of a centred
    // collider 1.7 wide (0.85 from the middle).
    mouth.GetTransform().SetLocalPosition({-0.75f, 0.0f, 0.0f});
    auto& fish = object.AddComponent<Fish>();
    fish.spriteRenderer = &renderer;
    fish.mouth = &mouth;
    fish.scaleOnHook = 0.8f;
    return fish;
}

}  // namespace

// Each name is also the end of a picture's path, so a new colour needs its own art: Blue loads
// MiniGames/Fishing/FishBlue.
const std::vector<std::string>& FishingScene::FishColours() {
    static const std::vector<std::string> colours = {"Blue", "Red", "Yellow", "Green", "Violet", "Orange"};
    return colours;
}

void FishingScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    // The result is used unchecked, which is why the camera is added first.
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();

    auto& gameplay = scene.CreateObject("Gameplay");
    auto& background = gameplay.CreateChild("Background");
    background.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);

    auto& sprites = gameplay.AddComponent<FishSpritesContainer>();
    for (const auto& colour : FishColours()) {
        sprites.fishes.push_back(MiniGameSceneKit::LoadSprite(Art + "Fish" + colour));
    }

    auto& anchors = gameplay.AddComponent<FishMoveAnchors>();
    // The crossing spans 13.8 units, from 8.2 to -5.6, and the bob 2.8, from -4.3 to -1.5. Moving
    // a marker changes the fish's speed too, since their durations are set separately.
    anchors.right = &Anchor(gameplay, "SwimRight", {8.2f, -4.3f, 0.0f});
    anchors.left = &Anchor(gameplay, "SwimLeft", {-5.6f, -4.3f, 0.0f});
    anchors.up = &Anchor(gameplay, "SwimUp", {0.0f, -1.5f, 0.0f});
    anchors.down = &Anchor(gameplay, "SwimDown", {0.0f, -4.3f, 0.0f});
    // The hook hangs 2.2 above the upper swim line and just past the left end of the crossing.
    anchors.hookAnchor = &Anchor(gameplay, "Hook", {-5.77f, 0.7f, 0.0f});

    auto& fisherObject = gameplay.CreateChild("Fisher");
    fisherObject.GetTransform().SetPosition({-7.3f, 2.2f, 0.5f});
    MiniGameSceneKit::AddSprite(fisherObject, Art + "Fisher", engine::SortingLayers::Default);
    auto& fisher = fisherObject.AddComponent<Fisher>();
    fisher.animator = &fisherObject.AddComponent<TriggerAnimator>();

    auto& customerObject = gameplay.CreateChild("Customer");
    customerObject.GetTransform().SetPosition({7.6f, 1.9f, 0.5f});
    // The picture and its animator have a child object of their own, so the bubbles beside it are
    // not part of what is animated.
    auto& customerGraphic = customerObject.CreateChild("CustomerSprite");
    MiniGameSceneKit::AddSprite(customerGraphic, Art + "Customer", engine::SortingLayers::Default);
    auto& customer = customerObject.AddComponent<Customer>();
    customer.animator = &customerGraphic.AddComponent<TriggerAnimator>();
    customer.wrongDuration = 1.0f;
    auto& bubbles = customerObject.CreateChild("Bubbles");
    bubbles.GetTransform().SetLocalPosition({-2.4f, 1.0f, -0.1f});
    MiniGameSceneKit::AddSprite(bubbles, Art + "Bubble", engine::SortingLayers::Default, 1);
    auto& wanted = bubbles.CreateChild("WantedFish");
    wanted.GetTransform().SetLocalPosition({0.1f, 0.15f, -0.1f});
    auto& wantedRenderer = wanted.AddComponent<engine::SpriteRenderer>();
    wantedRenderer.SetSortingLayer(engine::SortingLayers::Default);
    // Bubble and wanted fish share a layer; order 2 puts the fish over the bubble, which has order
    // 1.
    wantedRenderer.SetSortingOrder(2);
    customer.wantedFishRenderer = &wantedRenderer;
    customer.bubbles = &bubbles;
    // Starts at no width or height, which hides the wanted fish as well, since it is a child of
    // the bubble.
    bubbles.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});

    auto& fishes = gameplay.CreateChild("Fishes");
    auto& factory = fishes.AddComponent<FishFactory>();
    // Fish made here inherit the scale of Gameplay, the same object the bar gets as gameplayAnchor
    // to divide that scale out.
    factory.fishesParent = &fishes;
    // Called for each fish and also for the factory's probe, so it must do no more than make one
    // fish.
    factory.fishTemplate = &MakeFish;
    auto& sea = fishes.AddComponent<Sea>();

    auto& barCanvas = camera.CreateChild("FishesBar");
    barCanvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    // Placed relative to the camera, so the bar keeps its place on the screen if the camera moves.
    barCanvas.GetTransform().SetLocalPosition({0.0f, 4.5f, 0.0f});
    auto& bar = barCanvas.AddComponent<FishesProgressBar>();
    bar.gameplayAnchor = &gameplay;
    auto& plate = barCanvas.CreateChild("Plate");
    auto& plateImage = plate.AddComponent<engine::Image>(MiniGameSceneKit::LoadSprite(Art + "BarPlate"));
    plateImage.SetSize({7.9f, 1.5f});
    // Loaded once and shared: each icon shows it at first and returns to it on Clear.
    engine::Sprite empty = MiniGameSceneKit::LoadSprite(Art + "IconEmpty");
    for (int i = 0; i < IconCount; ++i) {
        auto& iconObject = barCanvas.CreateChild("FishIcon" + std::to_string(i));
        // Centres lie 1.5 apart, leaving 0.2 between icons 1.3 wide: i = 0 gives -3 and i = 4
        // gives 3. The row is centred on the plate with five icons; another IconCount needs a new
        // start value.
        iconObject.GetTransform().SetLocalPosition({-3.0f + 1.5f * static_cast<float>(i), 0.0f, -0.1f});
        auto& image = iconObject.AddComponent<engine::Image>(empty);
        image.SetSize({1.3f, 1.3f});
        auto& icon = iconObject.AddComponent<FishIcon>();
        icon.emptyIcon = empty;
        icon.image = &image;
        // The order in this list is the order of filling, here from left to right.
        bar.fishIcons.push_back(&icon);
    }

    auto& blur = MiniGameSceneKit::AddBlur(camera);

    // The hand starts 0.3 below the lower swim line. The tutorial takes the component, the idle
    // hint the object itself.
    auto& handAnchorObject = Anchor(gameplay, "HelpHandAnchor", {0.0f, -4.6f, 0.0f});
    auto& handAnchor = handAnchorObject.AddComponent<HelpHandAnchor>();
    auto& learning = scene.CreateObject("FishingLearning").AddComponent<FishingLearning>();
    learning.handAnchor = &handAnchor;
    learning.blur = &blur;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandFishing>();
    hint.handAnchor = &handAnchorObject;

    auto& close = MiniGameSceneKit::AddCloseButton(scene);
    // Set this late because the button is made after the sea.
    sea.closeButton = &close.GetGameObject();
    MiniGameSceneKit::AddCurtain(scene);
}

engine::SceneDefinition FishingScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &Build;
    definition.install = &FishingInstaller::InstallBindings;
    return definition;
}

}  // namespace app::fishing
