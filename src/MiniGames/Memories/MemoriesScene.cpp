/*
 * Builds the memory game's scene in code for either entry. Definition pairs the build step with
 * the matching installer; Build reads the levels, creates the card factory, selector, levels,
 * overlay, tutorial and idle hint, and links them through their public pointers. The chosen game
 * decides the level file, the background and the previews, while the other art is shared. Level
 * data or card pictures that fail to load are logged and the build goes on, leaving the life cycle
 * to refuse a game that cannot be played.
 */
#include "MiniGames/Memories/MemoriesScene.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <set>

#include "MiniGames/Blur.h"
#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "MiniGames/LevelSelector/SelectLevelButton.h"
#include "MiniGames/Memories/HelpHandMemories.h"
#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/Memories1Installer.h"
#include "MiniGames/Memories/Memories2Installer.h"
#include "MiniGames/Memories/MemoriesLearning.h"
#include "MiniGames/Memories/MemoriesLevel.h"
#include "MiniGames/Memories/MemoriesLevelData.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "MiniGames/Memories/MemoriesPlayLevelButton.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {
namespace {

const std::string Art = "MiniGames/Memories/";
// Side of the square that takes a card's taps, in scene units. Only the collider uses it; the
// sprites keep their own size.
constexpr float CardSize = 1.8f;

// Creates an object that only marks a place: the parent of the cards or a starting point for the
// hand.
engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

// For art the game can do without: a failed load is a warning and gives an empty sprite, so the
// button is still created. Card pictures do not go through here, because a missing one must leave
// no entry in the factory's sprites for FindDataFault to notice.
engine::Sprite LoadSprite(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("Memories: {}", e.what());
        return {};
    }
}

// The entry's name followed by Levels.json is the file read. A failure is logged and gives no
// levels; the selector's list then stays empty, which LevelsArePlayable refuses, while the scene
// itself still gets built.
MemoriesLevelData LoadLevels(MiniGameNames game) {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / (std::string(ToString(game)) + "Levels.json");
    try {
        return MemoriesLevelData::LoadFile(file);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: the level data cannot be used: {}", ToString(game), e.what());
        return {};
    }
}

// A card: its front with the picture and its back, turned by the card animator (the front shows at first).
LeafsFactory::LeafTemplate CardTemplate(std::shared_ptr<const engine::AnimatorController> controller) {
    // Capturing the shared pointer by value keeps the controller alive as long as the template
    // exists. Cards are made when a stage starts, long after Build has returned.
    return [controller](engine::GameObject& parent) -> Leaf& {
        auto& card = parent.CreateChild("Leaf");
        // The collider sits on the card and not on a face, so the tap area does not depend on
        // which face is showing.
        card.AddComponent<engine::BoxCollider2D>(engine::Vector2{CardSize, CardSize});
        auto& front = card.CreateChild("Front");
        MiniGameSceneKit::AddSprite(front, Art + "CardFront", engine::SortingLayers::MiniGame);
        auto& picture = front.CreateChild("Picture");
        // Small steps in z order the parts of a card: the picture at -0.01 lies in front of the
        // front at 0, and the back at -0.02 in front of both.
        picture.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
        auto& pictureRenderer = picture.AddComponent<engine::SpriteRenderer>();
        pictureRenderer.SetSortingLayer(engine::SortingLayers::MiniGame);
        auto& back = card.CreateChild("Back");
        back.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.02f});
        // Zero width makes the back invisible while its object stays active. PlayStage depends on
        // this start: it turns the cards down after the memorization without turning them up
        // first.
        back.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
        MiniGameSceneKit::AddSprite(back, Art + "CardBack", engine::SortingLayers::MiniGame);
        auto& animator = card.AddComponent<engine::Animator>();
        if (controller) animator.SetController(controller);
        auto& leaf = card.AddComponent<Leaf>();
        leaf.characterRenderer = &pictureRenderer;
        leaf.animator = &animator;
        // The tutorial waits 1 second after turning the cards down, so a turn of 0.5 seconds ends
        // in time. Check the delays in MemoriesLearning before making it longer.
        leaf.animationDuration = 0.5f;
        leaf.hideDuration = 0.4f;
        // The game plays its own sound for a turn; a bounce would fight the card's shrink.
        leaf.playAudio = false;
        leaf.bounce = false;
        return leaf;
    };
}

SelectLevelButton& AddDifficultyButton(engine::GameObject& canvas, LevelDifficultyType difficulty, float x) {
    auto& o = canvas.CreateChild(MemoriesScene::ObjectName("SelectLevelButton", difficulty));
    o.GetTransform().SetLocalPosition({x, -1.4f, 0.0f});
    auto& image = o.AddComponent<engine::Image>();
    image.SetSize({2.6f, 1.3f});
    auto& button = o.AddComponent<SelectLevelButton>();
    button.difficulty = difficulty;
    std::string name(ToString(difficulty));
    button.active = LoadSprite(Art + "Difficulty" + name + "Active");
    button.inActive = LoadSprite(Art + "Difficulty" + name);
    button.image = &image;
    // Easy starts active to agree with the selector's initial currentDifficulty_ and with the one
    // preview Build leaves visible. Change the three together.
    button.SetActiveState(difficulty == LevelDifficultyType::Easy);
    return button;
}

}  // namespace

// Joins the two parts without a separator, so each difficulty's button, level and preview get
// distinct names.
std::string MemoriesScene::ObjectName(const char* what, LevelDifficultyType difficulty) {
    return std::string(what) + std::string(ToString(difficulty));
}

void MemoriesScene::Build(engine::Scene& scene, MiniGameNames game) {
    MiniGameSceneKit::AddCamera(scene);
    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + (game == MiniGameNames::Memories2 ? "Background2" : "Background"),
                                engine::SortingLayers::Background);

    // Read before the factory and the selector, as both are filled from it. Without levels the
    // remaining objects are still made, including the close button.
    MemoriesLevelData data = LoadLevels(game);

    auto& leafsParent = Anchor(scene, "LeafsParent", {0.0f, -0.3f, 0.0f});
    auto& factory = scene.CreateObject("LeafsFactory").AddComponent<LeafsFactory>();
    factory.leafsParent = &leafsParent;
    factory.distanceBetweenLeafs = 2.0f;
    factory.leafTemplate = CardTemplate(MiniGameSceneKit::LoadAnimator("memory_card"));
    // Stages and levels may share pictures; the set makes sure each one is loaded, or reported as
    // failing, once.
    std::set<LeafCharacters> pictures;
    for (const auto& level : data.levels) {
        for (const auto& stage : level.stages) pictures.insert(stage.characters.begin(), stage.characters.end());
    }
    for (LeafCharacters c : pictures) {
        try {
            factory.sprites[c] = engine::Sprite::Load(Art + "Pictures/" + std::string(ToString(c)));
        } catch (const std::exception& e) {
            // The level that shows it cannot be played; the game refuses to start and says why.
            engine::Log::Error("{}: {}", ToString(game), e.what());
        }
    }

    // The selector: the difficulty buttons and the play button on the interface, a picture of each
    // difficulty's board above them, which also starts the chosen level when tapped.
    auto& selectorObject = scene.CreateObject("MemoriesLevelSelector");
    auto& selector = selectorObject.AddComponent<MemoriesLevelSelector>();
    auto& canvas = selectorObject.CreateChild("LevelSelectorView");
    canvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    std::vector<SelectLevelButton*> buttons;
    const LevelDifficultyType difficulties[] = {LevelDifficultyType::Easy, LevelDifficultyType::Medium,
                                                LevelDifficultyType::Hard};
    // The three buttons get x = -3.4, 0 and 3.4, a row centred on the canvas.
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(&AddDifficultyButton(canvas, difficulties[i], -3.4f + 3.4f * static_cast<float>(i)));
    }
    auto& playObject = canvas.CreateChild(PlayButtonName);
    playObject.GetTransform().SetLocalPosition({0.0f, -3.6f, 0.0f});
    auto& playImage = playObject.AddComponent<engine::Image>();
    playImage.SetSize({2.0f, 2.0f});
    playImage.SetSprite(LoadSprite(Art + "PlayButton"));
    auto& playButton = playObject.AddComponent<UIButton>();
    playButton.clickSound = AudioName::Click;
    auto& view = canvas.AddComponent<LevelSelectorView>();
    view.levelButtons = buttons;
    view.playButton = &playButton;
    selector.view = &view;

    // The previews lie outside the canvas, so a collider gives their button its tap area. One area
    // of 6 by 4 units serves all the previews, since only one is visible at a time.
    auto& previews = selectorObject.CreateChild("LevelViews");
    previews.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    auto& previewButton = previews.AddComponent<MemoriesPlayLevelButton>();
    previewButton.clickSound = AudioName::Click;
    previews.AddComponent<engine::BoxCollider2D>(engine::Vector2{6.0f, 4.0f});
    selector.playButton = &previewButton;

    auto& levelsObject = scene.CreateObject("Levels");
    // File order is kept in the selector's list, and it matters: FirstLevel takes the front entry
    // for loop play. The values are copied into the components, so they do not depend on `data`
    // after Build returns.
    for (const auto& levelData : data.levels) {
        auto& levelObject = levelsObject.CreateChild(ObjectName("Level", levelData.difficulty));
        auto& level = levelObject.AddComponent<MemoriesLevel>();
        level.rowsCount = levelData.rowsCount;
        level.columnsCount = levelData.columnsCount;
        level.stages = levelData.stages;
        level.memorizationTime = levelData.memorizationTime;
        level.leafsSize = levelData.leafsSize;
        selector.levels.emplace_back(levelData.difficulty, &level);
        // front() is valid here because the loop body runs only when there are levels. This
        // pointer does not choose what is played; RaiseLevel goes by the selector's current
        // difficulty.
        if (levelData.difficulty == data.levels.front().difficulty) previewButton.memoriesLevel = &level;
    }
    // A preview is made for each of the three difficulties, even one the file has no level for.
    // Choosing such a difficulty shows its preview, but the play buttons then raise nothing.
    for (LevelDifficultyType d : difficulties) {
        auto& preview = previews.CreateChild(ObjectName("LevelView", d));
        MiniGameSceneKit::AddSprite(preview, Art + (game == MiniGameNames::Memories2 ? "Preview2" : "Preview") + std::string(ToString(d)), engine::SortingLayers::UI);
        preview.SetActive(d == LevelDifficultyType::Easy);
        selector.levelViews.emplace_back(d, &preview);
    }

    auto& blurObject = scene.CreateObject("Blur");
    // With the scale set below, the overlay measures 31 x 0.64 = 19.84 by 17.5 x 0.64 = 11.2
    // units.
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges. It shares the cards'
    // layer: the tutorial's lifted pair lies in front of it.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::MiniGame);
    // Fully transparent and switched off at first, so nothing covers the cards until the tutorial
    // calls Show.
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learning = scene.CreateObject("MemoriesLearning").AddComponent<MemoriesLearning>();
    learning.helpHandAnchor = &Anchor(scene, "TutorialHandAnchor", {0.0f, -4.2f, 0.0f});
    learning.blur = &blur;
    // The offset has to carry a card past the overlay's z of -1: a card at 0 is lifted to -2. With
    // an offset smaller than 1 the chosen cards would stay behind the overlay.
    learning.leafsOffset = {0.0f, 0.0f, -2.0f};

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandMemories>();
    hint.handAnchor = &Anchor(scene, "HandAnchor", {0.0f, -4.6f, 0.0f});

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

// The lambda copies `game` because the build runs after this function has returned. The installer
// must belong to the same game, as it decides which life cycle is bound and so which name the game
// reports. Any value other than Memories2 gets the first entry's installer and art.
engine::SceneDefinition MemoriesScene::Definition(MiniGameNames game) {
    engine::SceneDefinition definition;
    definition.build = [game](engine::Scene& scene) { Build(scene, game); };
    definition.install = game == MiniGameNames::Memories2 ? &Memories2Installer::InstallBindings
                                                          : &Memories1Installer::InstallBindings;
    return definition;
}

}  // namespace app
