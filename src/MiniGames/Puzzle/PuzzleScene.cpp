#include "MiniGames/Puzzle/PuzzleScene.h"

#include <string>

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
#include "MiniGames/TriggerAnimator.h"
#include "Services/HelpHand/Minigames/HelpHandPuzzle.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Drag/HorizontalSwipeHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/Puzzle/";
// The three picture pieces of every character, top to bottom.
const char* const PieceNames[3] = {"Head", "Body", "Legs"};

engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
    auto& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

UIButton& AddArrow(engine::GameObject& parent, const std::string& name, float x, const char* art) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetLocalPosition({x, 0.0f, -0.5f});
    MiniGameSceneKit::AddSprite(o, Art + art, engine::SortingLayers::UI);
    o.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.4f, 1.4f});
    return o.AddComponent<UIButton>();
}

}  // namespace

std::string PuzzleScene::ObjectName(const char* what, int line) { return what + std::to_string(line); }

void PuzzleScene::Build(engine::Scene& scene, MiniGameNames game) {
    MiniGameSceneKit::AddCamera(scene);

    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);

    auto& contentObject = scene.CreateObject("PuzzleSceneContent");
    auto& content = contentObject.AddComponent<PuzzleSceneContent>();
    content.charactersPhasesList = {
        {{Characters::Badger, Characters::Bear_cub, Characters::Beaver, Characters::Bear, Characters::Deer}},
        {{Characters::Duck, Characters::Frog, Characters::Lizard, Characters::Otter, Characters::Raccoon}},
        {{Characters::Squirrel, Characters::Swoan, Characters::Pomsy, Characters::Turtle, Characters::Wolf}},
    };
    std::vector<Characters> all;
    for (const auto& phase : content.charactersPhasesList) all.insert(all.end(), phase.characters.begin(), phase.characters.end());
    for (Characters c : all) {
        std::string name(ToString(c));
        content.characterIconsData.push_back({c, Art + "Icons/" + name + "Empty", Art + "Icons/" + name + "Full"});
    }

    auto& iconRow = Anchor(scene, "Icons", {0.0f, 4.45f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        auto& o = iconRow.CreateChild("Icon" + std::to_string(i));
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
    MiniGameSceneKit::AddSprite(frameObject, Art + "Frame", engine::SortingLayers::Default);
    board.frame = &frameObject.AddComponent<TriggerAnimator>();
    auto& confettiObject = boardObject.CreateChild("Confetti");
    confettiObject.GetTransform().SetLocalPosition({0.0f, 0.8f, -0.8f});
    MiniGameSceneKit::AddSprite(confettiObject, Art + "Confetti", engine::SortingLayers::UI, 1);
    board.confetti = &confettiObject.AddComponent<TriggerAnimator>();

    for (int i = 0; i < 3; ++i) {
        auto& lineObject = boardObject.CreateChild(ObjectName("Line", i));
        lineObject.GetTransform().SetLocalPosition({0.0f, LineY[i], 0.0f});
        auto& line = lineObject.AddComponent<PuzzleLine>();
        for (Characters c : all) {
            auto& partObject = lineObject.CreateChild(std::string(ToString(c)) + PieceNames[i]);
            auto& part = partObject.AddComponent<PuzzlePart>();
            part.character = c;
            auto& picture = partObject.CreateChild("Picture");
            part.picture = &MiniGameSceneKit::AddSprite(picture, Art + std::string(ToString(c)) + PieceNames[i],
                                                        engine::SortingLayers::MiniGame);
            part.animator = &picture.AddComponent<TriggerAnimator>();
            partObject.SetActive(false);
            line.parts.push_back(&part);
        }
        line.nextButton = &AddArrow(lineObject, ObjectName("NextButton", i), ArrowX, "ArrowRight");
        line.previousButton = &AddArrow(lineObject, ObjectName("PreviousButton", i), -ArrowX, "ArrowLeft");

        auto& swipe = scene.CreateObject(ObjectName("SwipeArea", i));
        swipe.GetTransform().SetPosition({0.0f, LineY[i] - 0.2f, -0.2f});
        swipe.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f * SwipeAreaHalfWidth, 2.3f});
        line.swipeHandler = &swipe.AddComponent<HorizontalSwipeHandler>();
        board.swipeColliders.push_back(&swipe);
        board.lines.push_back(&line);
    }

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
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::UI, -1);
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learning = scene.CreateObject("PuzzleLearning").AddComponent<PuzzleLearning>();
    learning.blur = &blur;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandPuzzle>();
    hint.handAnchor = &Anchor(scene, "HandAnchor", {4.0f, -4.4f, 0.0f});
    hint.target = board.lines[0]->nextButton;

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

engine::SceneDefinition PuzzleScene::Definition(MiniGameNames game) {
    engine::SceneDefinition definition;
    definition.build = [game](engine::Scene& scene) { Build(scene, game); };
    if (game == MiniGameNames::Puzzle2) {
        definition.install = &Puzzle2Installer::InstallBindings;
    } else {
        definition.install = &Puzzle1Installer::InstallBindings;
    }
    return definition;
}

}  // namespace app
