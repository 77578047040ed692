/*
 * Builds the whole scene of the catching game in code: objects, components, pictures and the
 * pointers between them. Build makes the camera first, since the catcher and the overlay need it,
 * then the scenery, the catcher, the spawner and the rest. Falling items and swimmers are not
 * created here but described by template functions, which load their pictures once and make a new
 * object under a given parent whenever they are called. Definition hands Build and the installer
 * of the bindings to the scene catalog.
 */
#include "MiniGames/CatchFood/CatchFoodScene.h"

#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "MiniGames/Blur.h"
#include "MiniGames/CatchFood/BackgroundController.h"
#include "MiniGames/CatchFood/BubbleMover.h"
#include "MiniGames/CatchFood/CatchFoodInstaller.h"
#include "MiniGames/CatchFood/CatchFoodLearning.h"
#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/CatchFood/CatcherVisualController.h"
#include "MiniGames/CatchFood/DeadZone.h"
#include "MiniGames/CatchFood/EnvironmentMover.h"
#include "MiniGames/CatchFood/FallingItem.h"
#include "MiniGames/CatchFood/FallingItemsSpawner.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/GiftIconTemplate.h"
#include "MiniGames/RaspberryTreasure/GiftRig.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "Services/Audio/BackgroundMusic.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::catch_food {
namespace {

// Prefix of the picture names: with "Boot" and "_Default" it gives
// "MiniGames/CatchFood/Boot_Default".
const std::string Art = "MiniGames/CatchFood/";
// The catcher's rig sorts over the items; a caught wrong item (order -6) goes behind it.
constexpr int CatcherOrder = 2;

// Places an object in world space and returns it, so that creating and placing fit into one
// expression.
engine::GameObject& At(engine::GameObject& object, engine::Vector3 at) {
    object.GetTransform().SetPosition(at);
    return object;
}

// An anchor is an empty child that serves as a position. The parent owns it, so the components
// that keep its address must not outlive that parent.
engine::GameObject& Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    return At(parent.CreateChild(name), at);
}

// Returns null when the file cannot be read. BuildCatcher then leaves the skeleton without data,
// and the catcher still moves and catches, just without animation.
std::shared_ptr<const engine::SkeletonData> CatcherRig() {
    auto path = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "catcher.json";
    try {
        return engine::SkeletonData::LoadFile(path);
    } catch (const std::exception& e) {
        engine::Log::Warning("The catcher rig cannot be read: {}", e.what());
        return nullptr;
    }
}

// The animator is loaded once, here, and the template keeps a shared hold on it for the gifts it
// makes later. The leading true agrees with isCorrect on the items made; the two must stay equal.
FallingItemsSpawner::ItemTemplate GiftItem() {
    auto controller = MiniGameSceneKit::LoadAnimator(GiftRig::AnimatorName);
    return {true, [controller](engine::GameObject& parent) -> CatchableItem& {
                auto& object = parent.CreateChild("GiftItem");
                auto& collider = object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.9f, 0.9f});
                collider.SetTrigger(true);
                auto& item = object.AddComponent<CatchableItem>();
                item.collider = &collider;
                item.isCorrect = true;
                item.fallingItem = &object.AddComponent<FallingItem>();
                // The gift sits on a child of its own because the bar takes it out of the item,
                // and CatchableItem::Update notices this by the changed parent.
                auto& giftObject = object.CreateChild("Gift");
                auto& gift = giftObject.AddComponent<RaspberryTreasureGift>();
                GiftRig::Add(gift, controller);
                // Collected for CatchableItem::SetSortingOrder, which has to move all looks of the
                // gift behind together. A look without a sprite renderer is left out.
                for (auto* look : gift.animator) {
                    if (auto* r = look->GetGameObject().GetComponent<engine::SpriteRenderer>()) item.skeletons.push_back(r);
                }
                item.giftView = &gift;
                return item;
            }};
}

// Both picture lists are filled in the order of WrongItems and copied into the template, so they
// live as long as it does. The position in the first list is the sprite index given to
// ActivateWithSprite; the "Wrong" picture is found by its name instead.
FallingItemsSpawner::ItemTemplate WrongItem(bool space) {
    std::vector<engine::Sprite> sprites, wrong;
    for (const auto& name : CatchFoodScene::WrongItems(space)) {
        sprites.push_back(MiniGameSceneKit::LoadSprite(Art + name + "_Default"));
        wrong.push_back(MiniGameSceneKit::LoadSprite(Art + name + "_Wrong"));
    }
    return {false, [sprites, wrong](engine::GameObject& parent) -> CatchableItem& {
                auto& object = parent.CreateChild("WrongItem");
                auto& collider = object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.9f, 0.9f});
                collider.SetTrigger(true);
                auto& item = object.AddComponent<CatchableItem>();
                item.collider = &collider;
                item.fallingItem = &object.AddComponent<FallingItem>();
                // The picture has its own child, so the smaller scale that ActivateWithSprite
                // gives some pictures does not shrink the collider on the parent.
                auto& picture = object.CreateChild("Picture");
                item.spriteRenderer = &picture.AddComponent<engine::SpriteRenderer>();
                // No sprite is set yet: the item stays without a picture until ActivateWithSprite
                // chooses one.
                item.spriteRenderer->SetSortingLayer(engine::SortingLayers::MiniGame);
                item.sprites = sprites;
                item.wrongSprites = wrong;
                return item;
            }};
}

// A swimmer of the scenery: its picture facing left, drawn behind the game.
EnvironmentMover::SwimmerTemplate Swimmer(const std::string& picture, float scaleOnHook) {
    // An empty name gives an empty sprite. The fish template uses this, as its pictures are listed
    // apart in fishSprites, while the ufo brings its own.
    engine::Sprite sprite = picture.empty() ? engine::Sprite{} : MiniGameSceneKit::LoadSprite(Art + picture);
    return [sprite, scaleOnHook](engine::GameObject& parent) -> fishing::Fish& {
        auto& object = parent.CreateChild("Swimmer");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayer(engine::SortingLayers::Default);
        // Order 1 puts swimmers between the weed (0) and the bubbles (2) of the same layer.
        renderer.SetSortingOrder(1);
        renderer.SetSprite(sprite);
        // The mouth lies to the left of the centre because the picture faces left; a picture
        // facing right would need the opposite sign.
        auto& mouth = object.CreateChild("Mouth");
        mouth.GetTransform().SetLocalPosition({-0.6f, 0.0f, 0.0f});
        auto& fish = object.AddComponent<fishing::Fish>();
        fish.spriteRenderer = &renderer;
        fish.mouth = &mouth;
        fish.scaleOnHook = scaleOnHook;
        fish.moveDuration = 6.0f;
        return fish;
    };
}

// Builds what lies around the game: fish anchors, background, sand, weed, swimmers and bubbles.
// What covers what is set by sorting layer and order.
void BuildScenery(engine::Scene& scene, engine::GameObject& gameplay) {
    // The lowest anchor is at -0.6, well above the catcher at -3.3.
    auto& anchorsObject = gameplay.CreateChild("FishMoveAnchors");
    auto& anchors = anchorsObject.AddComponent<fishing::FishMoveAnchors>();
    anchors.right = &Anchor(anchorsObject, "Right", {11.5f, 0.0f, 1.0f});
    anchors.left = &Anchor(anchorsObject, "Left", {-11.5f, 0.0f, 1.0f});
    anchors.up = &Anchor(anchorsObject, "Up", {0.0f, 1.6f, 1.0f});
    anchors.down = &Anchor(anchorsObject, "Down", {0.0f, -0.6f, 1.0f});
    anchors.hookAnchor = &Anchor(anchorsObject, "Hook", {0.0f, 0.0f, 1.0f});

    auto& backgroundObject = At(gameplay.CreateChild("Background"), {0.0f, 0.0f, 3.0f});
    auto& background = backgroundObject.AddComponent<BackgroundController>();
    background.backgroundRenderer =
        &MiniGameSceneKit::AddSprite(backgroundObject, Art + "BackgroundSea", engine::SortingLayers::Background);
    // Sea comes first and space second, here, in bottomSprites and in the catcher's picture lists.
    // A new world has to be added at the same place in all of them.
    background.backgroundSprites = {MiniGameSceneKit::LoadSprite(Art + "BackgroundSea"),
                                    MiniGameSceneKit::LoadSprite(Art + "BackgroundSpace")};
    // The sand sorts with the game, over the items that sink into it.
    auto& bottom = At(gameplay.CreateChild("Bottom"), {0.0f, -4.65f, 0.5f});
    // Order -3 lies between CatchableItem::BehindOrder (-6) and CatcherOrder (2): items sent
    // behind are covered by the sand, and the catcher is drawn over it.
    background.bottomRenderer = &MiniGameSceneKit::AddSprite(bottom, Art + "BottomSea", engine::SortingLayers::MiniGame, -3);
    background.bottomSprites = {MiniGameSceneKit::LoadSprite(Art + "BottomSea"),
                                MiniGameSceneKit::LoadSprite(Art + "BottomSpace")};

    auto& weeds = At(gameplay.CreateChild("SeaWeed"), {-7.4f, -3.4f, 2.0f});
    MiniGameSceneKit::AddSprite(weeds, Art + "SeaWeed", engine::SortingLayers::Default, 0);
    // The weed sways to 6 degrees and back without end, 2.2 seconds each way. The link ties the
    // endless tween to the weed, so it does not run on after the object is gone.
    engine::RotateTo(weeds.GetTransform(), 6.0f, 2.2f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(weeds);
    background.seaAnimation = &weeds;

    auto& environmentObject = gameplay.CreateChild("Environment");
    auto& environment = environmentObject.AddComponent<EnvironmentMover>();
    environment.elementsParent = &environmentObject;
    environment.fishTemplate = Swimmer("", 0.8f);
    environment.ufoTemplate = Swimmer("Ufo", 1.0f);
    for (const char* fish : {"FishOrange", "FishBlue", "FishPink"})
        environment.fishSprites.push_back(MiniGameSceneKit::LoadSprite(Art + fish));
    // One top point serves all the bubbles. They start at y -5.0, so it is 10.9 units above them.
    auto& top = Anchor(gameplay, "BubblesTop", {0.0f, 5.9f, 0.0f});
    for (float x : {-8.4f, -5.1f, -1.6f, 3.3f, 6.2f, 8.7f}) {
        auto& bubbleObject = At(environmentObject.CreateChild("Bubble"), {x, -5.0f, 2.0f});
        MiniGameSceneKit::AddSprite(bubbleObject, Art + "Bubble", engine::SortingLayers::Default, 2);
        auto& bubble = bubbleObject.AddComponent<BubbleMover>();
        bubble.topPoint = &top;
        environment.bubbleMovers.push_back(&bubble);
    }
    background.environmentMover = &environment;
    (void)scene;
}

// Needs the camera to be in the scene already, because the catcher uses it to turn the pointer
// position into a world position.
void BuildCatcher(engine::Scene& scene, engine::GameObject& gameplay) {
    auto& object = At(gameplay.CreateChild("Catcher"), {0.0f, CatchFoodScene::CatcherY, 0.0f});
    // The basket's mouth: what touches it is caught.
    auto& collider = object.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.2f, 0.8f});
    // The box is centred 0.55 above the catcher's own position, so with CatcherY -3.3 and a height
    // of 0.8 it covers y from -3.15 to -2.35.
    collider.SetOffset({0.0f, 0.55f});
    collider.SetTrigger(true);
    auto& catcher = object.AddComponent<CatcherController>();
    catcher.camera = scene.FindObjectOfType<engine::Camera>(true);
    auto& rigObject = object.CreateChild("Rig");
    auto& skeleton = rigObject.AddComponent<engine::SkeletonAnimation>();
    catcher.skeletonAnimation = &skeleton;
    if (auto rig = CatcherRig()) {
        try {
            // All six animations are checked before the rig is handed over. A rig that fails the
            // check is never set, so HasData stays false and the catcher skips its animations
            // instead of asking for a missing one.
            rig->RequireAnimations({catcher.idleAnimSea, catcher.rightAnimSea, catcher.wrongAnimSea,
                                    catcher.idleAnimSpace, catcher.rightAnimSpace, catcher.wrongAnimSpace});
            skeleton.SetSkeletonData(rig);
            skeleton.SetSortingLayer("MiniGame");
            skeleton.SetSortingOrder(CatcherOrder);
        } catch (const std::exception& e) {
            engine::Log::Warning("The catcher rig cannot be used: {}", e.what());
        }
    }
    auto& visual = object.AddComponent<CatcherVisualController>();
    visual.skeleton = &skeleton;
    // Each pass adds one picture to all three lists, which keeps index 0 for the sea and index 1
    // for space.
    for (const char* world : {"Sea", "Space"}) {
        visual.bodies.push_back(MiniGameSceneKit::LoadSprite(Art + "Body" + world));
        visual.bottomBaskets.push_back(MiniGameSceneKit::LoadSprite(Art + "BasketBottom" + world));
        visual.topBaskets.push_back(MiniGameSceneKit::LoadSprite(Art + "BasketTop" + world));
    }
    catcher.visualController = &visual;
}

}  // namespace

// The lists are built at the first call and live until the program ends, so the returned reference
// stays valid. Order matters: CatchableItem shows pictures from index 4 on at 0.4 of their size,
// which here means "Anchor" and "Satellite".
const std::vector<std::string>& CatchFoodScene::WrongItems(bool space) {
    static const std::vector<std::string> sea = {"Boot", "Bottle", "Tire", "Can", "Anchor"};
    static const std::vector<std::string> spaceItems = {"Rock", "Bolt", "Battery", "Spring", "Satellite"};
    return space ? spaceItems : sea;
}

void CatchFoodScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    // Used without a null check because AddCamera has just run; keep that call first.
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();
    auto& gameplay = scene.CreateObject("Gameplay");
    BuildScenery(scene, gameplay);
    BuildCatcher(scene, gameplay);

    auto& spawnerObject = gameplay.CreateChild("Spawner");
    auto& spawner = spawnerObject.AddComponent<FallingItemsSpawner>();
    spawner.spawnY = &Anchor(gameplay, "SpawnY", {0.0f, SpawnHeight, 0.0f});
    // Gift first, wrong item second, in both worlds. The gift template is made the same way for
    // both, and just the wrong items' pictures differ.
    spawner.seaTemplates = {GiftItem(), WrongItem(false)};
    spawner.spaceTemplates = {GiftItem(), WrongItem(true)};

    // Centred at -5.2 with a height of 0.6, the zone begins at -4.9, below the catcher's box, so a
    // falling item passes the catcher before it gets here. It reaches 12 units to either side.
    auto& deadZone = At(gameplay.CreateChild("DeadZone"), {0.0f, -5.2f, 0.0f});
    deadZone.AddComponent<engine::BoxCollider2D>(engine::Vector2{24.0f, 0.6f}).SetTrigger(true);
    deadZone.AddComponent<DeadZone>();

    auto& barObject = At(scene.CreateObject("GiftsProgressBar"), {0.4f, 4.6f, -0.5f});
    auto& bar = barObject.AddComponent<GiftsProgressBar>();
    // Loaded once and shared by both icon templates.
    auto rig = GiftIconTemplate::LoadRig();
    bar.iconTemplate1 = GiftIconTemplate::Make(rig, 1);
    bar.iconTemplate2 = GiftIconTemplate::Make(rig, 2);

    auto& learning = scene.CreateObject("CatchFoodLearning").AddComponent<CatchFoodLearning>();
    // The overlay is added to the camera's object, and the tutorial gets its address here because
    // its blur pointer starts as null.
    learning.blur = &MiniGameSceneKit::AddBlur(camera);

    auto& music = scene.CreateObject("Music").AddComponent<BackgroundMusic>();
    music.clip = AudioName::Catch_bg_music;
    music.source = SoundSource::MiniGame;

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

// Only the two function addresses are stored; nothing is built or bound by this call.
engine::SceneDefinition CatchFoodScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &Build;
    definition.install = &CatchFoodInstaller::InstallBindings;
    return definition;
}

}  // namespace app::catch_food
