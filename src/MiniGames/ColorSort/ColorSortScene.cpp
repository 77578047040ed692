/*
 * Builds a sorting scene in code and offers it as a definition made of a build and an install
 * function. Definition picks the installer for the game, and its build step gets the game's
 * pictures from DataOf before calling Build. Build creates the objects and wires their pointers
 * directly, which the installer then relies on. Pieces of a level are not made here: Build stores
 * builder functions that run when a level is loaded. The tutorial's pieces are made at once and
 * stay hidden until it plays.
 */
#include "MiniGames/ColorSort/ColorSortScene.h"

#include <memory>
#include <stdexcept>

#include "MiniGames/Blur.h"
#include "MiniGames/ColorSort/BackgroundController.h"
#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/CharactersContainer.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "MiniGames/ColorSort/ColorItemsContainer.h"
#include "MiniGames/ColorSort/ColorItemsFactory.h"
#include "MiniGames/ColorSort/ColorItemsFitter.h"
#include "MiniGames/ColorSort/ColorSortInstaller.h"
#include "MiniGames/ColorSort/ColorSortLearning.h"
#include "MiniGames/ColorSort/SizeSortInstaller.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app::color_sort {
namespace {

// Drawing orders on the MiniGame layer: the tutorial's overlay under everything of the game.
constexpr int BlurOrder = 0;
// One above the overlay, so the tutorial's characters stay bright while it is shown.
constexpr int CharacterOrder = 1;
// The tutorial's hand uses order 3 on this layer, so the effect draws above it.
constexpr int EffectOrder = 4;

// Centres the row on x = 0. A count of 3 gives -1, 0 and 1 spacings; the float division keeps the
// halves of an even count, so 4 gives -1.5, -0.5, 0.5 and 1.5.
float AnchorX(int i) { return (static_cast<float>(i) - (ColorSortScene::AnchorCount - 1) / 2.0f) * ColorSortScene::AnchorSpacing; }

// Builds a character with its picture on a child object. The trigger and the item anchor hang on
// the parent's side, so animating the picture does not move them.
Character& BuildCharacter(ColorType type, const std::string& sprite, engine::GameObject& parent) {
    auto& object = parent.CreateChild("Character" + std::string(ToString(type)));
    auto& graphic = object.CreateChild("Graphic");
    MiniGameSceneKit::AddSprite(graphic, sprite, engine::SortingLayers::MiniGame, CharacterOrder);
    // Without a controller the character is still built and simply has no Animator.
    if (auto controller = MiniGameSceneKit::LoadAnimator("color_sort_character")) {
        graphic.AddComponent<engine::Animator>(controller);
    }
    // Reaches 1.8 units to each side of the character's centre and 1.9 up and down.
    auto& trigger = object.AddComponent<engine::BoxCollider2D>(engine::Vector2{3.6f, 3.8f});
    trigger.SetTrigger(true);
    auto& anchor = object.CreateChild("ItemAnchor");
    // Where a matched item ends its flight, 0.4 units below the character's centre.
    anchor.GetTransform().SetLocalPosition({0.0f, -0.4f, 0.0f});
    auto& character = object.AddComponent<Character>();
    character.colorType = type;
    character.itemAnchor = &anchor;
    character.trigger = &trigger;
    return character;
}

// Used for both level items and tutorial items, which differ in who calls it: only the factory's
// builder leads to an OnCreate event.
ColorItem& BuildItem(ColorType type, const std::string& sprite, engine::GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    auto& renderer =
        MiniGameSceneKit::AddSprite(object, sprite, engine::SortingLayers::MiniGame, ColorItem::RestSortingOrder);
    object.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.9f, 1.9f});
    auto& item = object.AddComponent<ColorItem>();
    item.type = type;
    item.spriteRenderer = &renderer;
    return item;
}

// Makes the effect object that the mover points to, and leaves it inactive.
engine::SkeletonAnimation& AddEffect(engine::Scene& scene) {
    auto& object = scene.CreateObject("CharacterEffect");
    auto& effect = object.AddComponent<engine::SkeletonAnimation>();
    effect.SetSortingLayer("MiniGame");
    effect.SetSortingOrder(EffectOrder);
    auto rig = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "color_sort_effect.json";
    // A rig that cannot be read costs only the effect: the failure is logged, the component is
    // still returned and the game goes on without its skeleton.
    try {
        effect.SetSkeletonData(engine::SkeletonData::LoadFile(rig));
    } catch (const std::exception& e) {
        engine::Log::Warning("The sorting effect {} cannot be read: {}", rig.string(), e.what());
    }
    object.SetActive(false);
    return effect;
}

}  // namespace

// Any game other than SizeSort gets the colour data, so Definition rejects unrelated games
// beforehand.
ColorSortSceneData ColorSortScene::DataOf(MiniGameNames game) {
    ColorSortSceneData data;
    data.game = game;
    if (game == MiniGameNames::SizeSort) {
        data.levelsFile = "SizeSortLevels";
        data.firstBackground = "MiniGames/SizeSort/Background1";
        // The tutorial moves the item at index 1, here the big apple, and finds its character by
        // type. Reordering this list changes which item is demonstrated.
        data.tutorialItems = {{ColorType::Small, "MiniGames/SizeSort/AppleSmall"},
                              {ColorType::Big, "MiniGames/SizeSort/AppleBig"}};
        data.tutorialCharacters = {{ColorType::Big, "MiniGames/SizeSort/BearBig"},
                                   {ColorType::Small, "MiniGames/SizeSort/BearSmall"}};
    } else {
        // ColorSortInstaller passes the same name by itself, so renaming the level file means
        // changing both places.
        data.levelsFile = "ColorSortLevels";
        data.firstBackground = "MiniGames/ColorSort/Background1";
        data.tutorialItems = {{ColorType::Blue, "MiniGames/ColorSort/BallBlue"},
                              {ColorType::Red, "MiniGames/ColorSort/BallRed"}};
        data.tutorialCharacters = {{ColorType::Red, "MiniGames/ColorSort/CharacterRed"},
                                   {ColorType::Blue, "MiniGames/ColorSort/CharacterBlue"}};
    }
    return data;
}

// Creates the objects in dependency order: a component that another one points to, such as the
// overlay for the tutorial, is made first.
void ColorSortScene::Build(engine::Scene& scene, const ColorSortSceneData& data) {
    MiniGameSceneKit::AddCamera(scene);

    auto& backgroundObject = scene.CreateObject("Background");
    backgroundObject.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    auto& backgroundRenderer =
        MiniGameSceneKit::AddSprite(backgroundObject, data.firstBackground, engine::SortingLayers::Background);
    backgroundObject.AddComponent<BackgroundController>().background = &backgroundRenderer;

    auto& charactersObject = scene.CreateObject("CharactersContainer");
    auto& characters = charactersObject.AddComponent<CharactersContainer>();
    auto& fitterObject = scene.CreateObject("ColorItemsFitter");
    auto& fitter = fitterObject.AddComponent<ColorItemsFitter>();
    // Character anchor i and item anchor i share an x, so the two rows line up. The push order
    // matters, since characters and items take their anchors by index.
    for (int i = 0; i < AnchorCount; ++i) {
        auto& characterAnchor = charactersObject.CreateChild("CharacterAnchor" + std::to_string(i));
        characterAnchor.GetTransform().SetPosition({AnchorX(i), CharacterY, 0.0f});
        characters.anchors.push_back(&characterAnchor);
        auto& itemAnchor = fitterObject.CreateChild("ItemAnchor" + std::to_string(i));
        itemAnchor.GetTransform().SetPosition({AnchorX(i), ItemY, 0.0f});
        fitter.anchors.push_back(&itemAnchor);
    }
    characters.builder = [](ColorType type, const CharacterTemplate& t, engine::GameObject& anchor) -> Character& {
        return BuildCharacter(type, t.sprite, anchor);
    };

    auto& itemsObject = scene.CreateObject("ColorItems");
    auto& factory = itemsObject.AddComponent<ColorItemsFactory>();
    // The same object the factory would fall back to if parent were null. Items start here and
    // move under the fitter's anchors when their wave is laid out.
    factory.parent = &itemsObject;
    // Shared through a pointer so that copies of the builder keep one count. It runs across
    // categories and levels: the first two items end in 0 and 1 even if their types differ.
    auto made = std::make_shared<int>(0);
    factory.builder = [made](const ColorItemTemplate& t, engine::GameObject& parent) -> ColorItem& {
        return BuildItem(t.type, t.sprite, parent, "Item" + std::string(ToString(t.type)) + std::to_string((*made)++));
    };
    itemsObject.AddComponent<ColorItemsContainer>();

    auto& mover = scene.CreateObject("ColorItemMover").AddComponent<ColorItemMover>();
    mover.skeletonAnimation = &AddEffect(scene);

    auto& blurObject = scene.CreateObject("Blur");
    // With the scale below, the overlay covers 0.64 * 31 = 19.84 by 0.64 * 17.5 = 11.2 units.
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& blurRenderer =
        MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::MiniGame, BlurOrder);
    // Starts transparent and inactive; the tutorial brings it up through Blur's Show.
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learningObject = scene.CreateObject("ColorSortLearning");
    auto& learning = learningObject.AddComponent<ColorSortLearning>();
    learning.blur = &blur;
    for (size_t i = 0; i < data.tutorialCharacters.size(); ++i) {
        const auto& piece = data.tutorialCharacters[i];
        auto& anchor = learningObject.CreateChild("TutorialCharacterAnchor" + std::to_string(i));
        // Every second anchor is used, wrapping at the end: with 3 anchors, pieces 0 and 1 stand
        // at anchors 0 and 2, leaving the middle free.
        anchor.GetTransform().SetPosition({AnchorX(static_cast<int>(i * 2 % AnchorCount)), CharacterY, 0.0f});
        // Built directly and not through CharactersContainer, so this character belongs to the
        // tutorial's list and not to a level.
        Character& character = BuildCharacter(piece.type, piece.sprite, anchor);
        character.GetGameObject().SetActive(false);
        learning.characters.push_back(&character);
    }
    for (size_t i = 0; i < data.tutorialItems.size(); ++i) {
        const auto& piece = data.tutorialItems[i];
        auto& anchor = learningObject.CreateChild("TutorialItemAnchor" + std::to_string(i));
        // Uses the same spacing as the characters. As the two lists are in opposite order, the
        // demonstrated item crosses from one side to the other.
        anchor.GetTransform().SetPosition({AnchorX(static_cast<int>(i * 2 % AnchorCount)), ItemY, 0.0f});
        // Bypasses the factory, so OnCreate is not raised and the life cycle does not subscribe to
        // this item's clicks.
        ColorItem& item = BuildItem(piece.type, piece.sprite, anchor, "TutorialItem" + std::to_string(i));
        item.SetBlock(true);
        item.GetGameObject().SetActive(false);
        learning.colorItems.push_back(&item);
    }

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

engine::SceneDefinition ColorSortScene::Definition(MiniGameNames game) {
    if (game != MiniGameNames::ColorSort && game != MiniGameNames::SizeSort) {
        throw std::invalid_argument("not a sorting game");
    }
    engine::SceneDefinition definition;
    // Captures just the game value; the scene data is created when the build runs, so the
    // definition holds no reference to it.
    definition.build = [game](engine::Scene& scene) { Build(scene, DataOf(game)); };
    if (game == MiniGameNames::SizeSort) {
        definition.install = &SizeSortInstaller::InstallBindings;
    } else {
        definition.install = &ColorSortInstaller::InstallBindings;
    }
    return definition;
}

}  // namespace app::color_sort
