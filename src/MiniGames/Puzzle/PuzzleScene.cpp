/*
 * Builds the puzzle scene in code and pairs it with the installer of the chosen entry. Build
 * creates the content lists first, because the icons, the parts of the lines and the final
 * animations are all made from the same characters. Components are then joined by plain pointers:
 * lines to the board, parts and input to their line, overlay to the opening. The installers later
 * look these objects up in the finished scene.
 */
#include "MiniGames/Puzzle/PuzzleScene.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/Puzzle/CharacterFinalAnimation.h"
#include "MiniGames/Puzzle/CharacterIcon.h"
#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/Puzzle1Installer.h"
#include "MiniGames/Puzzle/Puzzle2Installer.h"
#include "MiniGames/Puzzle/PuzzleLearning.h"
#include "MiniGames/Puzzle/PuzzleLine.h"
#include "MiniGames/Puzzle/PuzzlePart.h"
#include "MiniGames/Puzzle/PuzzleSceneContent.h"
#include "MiniGames/Puzzle/HelpHandPuzzle.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Drag/HorizontalSwipeHandler.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {
namespace {

const std::string Art = "MiniGames/Puzzle/";
// The three picture pieces of every character, top to bottom, and the rig of each (one skin per character).
const char* const PieceNames[3] = {"Head", "Body", "Legs"};
// Indexed together with PieceNames and LineY by the line number, so the three must keep the same
// order.
const char* const PieceRigs[3] = {"puzzle_head", "puzzle_body", "puzzle_legs"};

using Rig = std::shared_ptr<const engine::SkeletonData>;

// A rig of the built content that has the animations the game plays; null, with a warning, when it cannot be
// read or lacks one, so the game still plays without the motion.
Rig LoadRig(const std::string& name, const std::vector<std::string>& animations) {
    // A missing file, unreadable data and an absent animation all end in the same catch, so
    // callers have just one failure to handle: a null rig.
    std::filesystem::path file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / (name + ".json");
    try {
        Rig rig = engine::SkeletonData::LoadFile(file);
        rig->RequireAnimations(animations);
        return rig;
    } catch (const std::exception& e) {
        engine::Log::Warning("The puzzle rig {} cannot be used: {}", file.string(), e.what());
        return nullptr;
    }
}

// The component is added even when the rig is null, so callers can always store a valid pointer;
// playing is then skipped where the code checks HasData.
engine::SkeletonAnimation& AddGraphic(engine::GameObject& object, const Rig& rig, const char* layer, int order = 0) {
    auto& graphic = object.AddComponent<engine::SkeletonAnimation>();
    if (rig) graphic.SetSkeletonData(rig);
    graphic.SetSortingLayer(layer);
    graphic.SetSortingOrder(order);
    return graphic;
}

engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

// Position x is local to the line, so the same distance with opposite signs puts the two arrows at
// equal distances from its centre. The collider gives the button an area of 1.4 by 1.4 units to be
// hit.
UIButton& AddArrow(engine::GameObject& parent, const std::string& name, float x, const char* art) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition({x, 0.0f, -0.5f});
    MiniGameSceneKit::AddSprite(o, Art + art, engine::SortingLayers::UI);
    o.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.4f, 1.4f});
    return o.AddComponent<UIButton>();
}

}  // namespace

// Joins a base name and the line number, so "Line" and 0 give "Line0".
std::string PuzzleScene::ObjectName(const char* what, int line) { return what + std::to_string(line); }

void PuzzleScene::Build(engine::Scene& scene, MiniGameNames game) {
    MiniGameSceneKit::AddCamera(scene);

    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);

    auto& contentObject = scene.CreateObject("PuzzleSceneContent");
    auto& content = contentObject.AddComponent<PuzzleSceneContent>();
    // Three lists of five match PhaseCount and CharactersCount of the life cycle. The order inside
    // a list is also the order of the icon row. A shorter list would break SetupIcons, and a
    // longer one would leave characters without an icon.
    content.charactersPhasesList = {
        {{Characters::Badger, Characters::Bear_cub, Characters::Beaver, Characters::Bear, Characters::Deer}},
        {{Characters::Duck, Characters::Frog, Characters::Lizard, Characters::Otter, Characters::Raccoon}},
        {{Characters::Squirrel, Characters::Swoan, Characters::Pomsy, Characters::Turtle, Characters::Wolf}},
    };
    // The phases are joined into one list of 15, since each line holds the parts of the whole game
    // and merely switches between them from phase to phase.
    std::vector<Characters> all;
    for (const auto& phase : content.charactersPhasesList) all.insert(all.end(), phase.characters.begin(), phase.characters.end());
    for (Characters c : all) {
        std::string name(ToString(c));
        // Both pictures are found by the character's name followed by "Empty" or "Full", so art
        // files must be named after what ToString returns.
        content.characterIconsData.push_back({c, Art + "Icons/" + name + "Empty", Art + "Icons/" + name + "Full"});
    }

    auto& iconRow = Anchor(scene, "Icons", {0.0f, 4.45f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        auto& o = iconRow.CreateChild("Icon" + std::to_string(i));
        // Subtracting 2 centres the five icons: the first stands at (0 - 2) * 1.5 = -3, the third
        // at 0 and the last at 3.
        o.GetTransform().SetLocalPosition({(static_cast<float>(i) - 2.0f) * 1.5f, 0.0f, 0.0f});
        auto& icon = o.AddComponent<CharacterIcon>();
        icon.image = &o.AddComponent<engine::SpriteRenderer>();
        icon.image->SetSortingLayer(engine::SortingLayers::UI);
        content.characterIcons.push_back(&icon);
    }

    auto& boardObject = scene.CreateObject("Puzzle");
    auto& board = boardObject.AddComponent<Puzzle>();
    auto& frameObject = boardObject.CreateChild("Frame");
    frameObject.GetTransform().SetLocalPosition({0.0f, -0.2f, 0.5f});
    // Frame and confetti are both required to have the same two animations, taken from the board's
    // own fields so that the check matches the names it holds.
    std::vector<std::string> boardAnimations{board.framePlay, board.frameIdle};
    board.frame = &AddGraphic(frameObject, LoadRig("puzzle_frame", boardAnimations), "Default");
    auto& confettiObject = boardObject.CreateChild("Confetti");
    confettiObject.GetTransform().SetLocalPosition({0.0f, 0.8f, -0.8f});
    // Order 1 on the UI layer draws the confetti above sprites of that layer with a lower order.
    board.confetti = &AddGraphic(confettiObject, LoadRig("puzzle_confetti", boardAnimations), "UI", 1);

    for (int i = 0; i < 3; ++i) {
        auto& lineObject = boardObject.CreateChild(ObjectName("Line", i));
        lineObject.GetTransform().SetLocalPosition({0.0f, LineY[i], 0.0f});
        auto& line = lineObject.AddComponent<PuzzleLine>();
        // Loaded once per line and shared by its 15 parts, which differ only in their skin. If it
        // is null, the parts are still created and keep their places in the line.
        Rig rig = LoadRig(PieceRigs[i], {PuzzlePart::DefaultPlay, PuzzlePart::DefaultIdle});
        for (Characters c : all) {
            auto& partObject = lineObject.CreateChild(std::string(ToString(c)) + PieceNames[i]);
            auto& graphic = AddGraphic(partObject, rig, "MiniGame");
            // A skin is looked up in the rig's data, so it is set only when there is a rig.
            if (rig) graphic.SetSkin(ToString(c));
            auto& part = partObject.AddComponent<PuzzlePart>();
            part.character = c;
            // Parts start hidden; PuzzleLine::InitializeCharacters later fades in those of the
            // current phase.
            partObject.SetActive(false);
            line.parts.push_back(&part);
        }
        line.nextButton = &AddArrow(lineObject, ObjectName("NextButton", i), ArrowX, "ArrowRight");
        // The right arrow is the line's next button and the left one its previous button, which
        // agrees with MoveToNext shifting the parts towards positive x.
        line.previousButton = &AddArrow(lineObject, ObjectName("PreviousButton", i), -ArrowX, "ArrowLeft");

        // The swipe area is an object of the scene itself, not a child of the line, so its height
        // is set from LineY again. It stays in place while the parts slide.
        auto& swipe = scene.CreateObject(ObjectName("SwipeArea", i));
        swipe.GetTransform().SetPosition({0.0f, LineY[i] - 0.2f, -0.2f});
        swipe.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f * SwipeAreaHalfWidth, 2.3f});
        line.swipeHandler = &swipe.AddComponent<HorizontalSwipeHandler>();
        // The board keeps the swipe objects as well, so that it can switch them off at the end of
        // the game without going through the lines.
        board.swipeColliders.push_back(&swipe);
        board.lines.push_back(&line);
    }

    // Only the first entry gets these objects, and only its installer binds the list. They start
    // inactive, one for each character of the game.
    if (game == MiniGameNames::Puzzle) {
        auto& finals = scene.CreateObject("FinalAnimations");
        for (Characters c : all) {
            auto& o = finals.CreateChild(std::string(ToString(c)) + "Final");
            auto& final = o.AddComponent<CharacterFinalAnimation>();
            final.character = c;
            o.SetActive(false);
            content.finalAnimations.push_back(&final);
        }
    }

    auto& blurObject = scene.CreateObject("Blur");
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    // At this scale the picture covers 0.64 * 31 = 19.84 by 0.64 * 17.5 = 11.2 units. Order -1
    // keeps it beneath sprites of the UI layer with order 0, and it starts fully transparent and
    // inactive.
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::UI, -1);
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learning = scene.CreateObject("PuzzleLearning").AddComponent<PuzzleLearning>();
    learning.blur = &blur;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandPuzzle>();
    hint.handAnchor = &Anchor(scene, "HandAnchor", {4.0f, -4.4f, 0.0f});
    // The hint points at the next button of the first line, so it can be set only after the lines
    // have been built.
    hint.target = board.lines[0]->nextButton;

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

engine::SceneDefinition PuzzleScene::Definition(MiniGameNames game) {
    engine::SceneDefinition definition;
    // The lambda copies `game`, so the scene can be built long after this call has returned.
    definition.build = [game](engine::Scene& scene) { Build(scene, game); };
    // Any value other than Puzzle2 gets the first entry's installer. Build tests for Puzzle
    // instead, so the final animations exist for that value alone.
    if (game == MiniGameNames::Puzzle2) {
        definition.install = &Puzzle2Installer::InstallBindings;
    } else {
        definition.install = &Puzzle1Installer::InstallBindings;
    }
    return definition;
}

}  // namespace app
