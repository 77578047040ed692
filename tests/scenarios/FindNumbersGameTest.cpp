/*
 * Plays the number game with scripted taps and checks both what is on screen and what the game has
 * counted. The fixture starts the game, keeps pointers to its scene objects and offers helpers
 * that list the visible copies, find one and read the outlines; Open has to run first, since the
 * helpers work through those pointers. One test plays three digits, two stages of five finds each,
 * to the reward. Another goes back during a flight and starts a different digit, and the last
 * saves two screenshots as PNG files.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "MiniGames/FindNumbers/FindNumbersMiniGameLifeCycle.h"
#include "MiniGames/FindNumbers/FindNumbersScene.h"
#include "MiniGames/FindNumbers/NumberShape.h"
#include "MiniGames/FindNumbers/NumberShapesContainer.h"
#include "MiniGames/FindNumbers/NumbersMover.h"
#include "MiniGames/FindNumbers/PickedNumber.h"
#include "MiniGames/FindNumbers/PickedNumbersContainer.h"
#include "MiniGames/FindNumbers/PickedNumbersLevel.h"
#include "MiniGames/FindNumbers/SelectNumbers.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;

namespace {

// Serves both as the key for looking up the loaded scene and as part of the screenshot file names.
const std::string Scene = "FindNumbersMiniGame";

// The number game as the child sees it: what is on screen and what the game has counted.
class FindNumbersScenario : public MapScenario {
protected:
    engine::InputScript input{host};

    void Open() {
        ASSERT_TRUE(StartGame(MiniGameNames::FindNumbers));
        auto& scenes = engine::SceneManager::Current();
        select = scenes.FindObjectOfType<SelectNumbers>(true);
        pictures = scenes.FindObjectOfType<PickedNumbersContainer>(true);
        panel = scenes.FindObjectOfType<RightPanelFitter>(true);
        shapes = scenes.FindObjectOfType<NumberShapesContainer>(true);
        mover = scenes.FindObjectOfType<NumbersMover>(true);
        // Resolve hands back a reference, so game is simply its address and is left out of the
        // null check below.
        game = &scenes.GetScene(Scene)->Container()->Resolve<FindNumbersMiniGameLifeCycle>();
        ASSERT_TRUE(select && pictures && panel && shapes && mover);
        host.RunFor(0.5);
    }

    PickedNumbersLevel& Picture(LevelNumbersType digit) { return *pictures->pickedLevels.at(digit); }

    // With own true this keeps the digit's copies, with own false the other digits' copies. In the
    // picture for eight, a nine gives (false) == own, so it is listed only when own is false.
    // Inactive copies are skipped in both cases, which is why the list has to be fetched again
    // after a find.
    std::vector<PickedNumber*> Visible(LevelNumbersType digit, bool own) {
        std::vector<PickedNumber*> out;
        for (auto* n : Picture(digit).PickedNumbers())
            if (n->GetGameObject().ActiveInHierarchy() && (n->Type() == digit) == own) out.push_back(n);
        return out;
    }

    // Each full outline adds one, as the bool converts to 0 or 1. An empty slot counts as zero,
    // because the null test comes before IsFull.
    int FullOutlines() const {
        int full = 0;
        for (int i = 0; i < shapes->Count(); ++i) full += shapes->At(i) && shapes->At(i)->IsFull();
        return full;
    }

    // Taps a visible copy of the digit in play and waits for its flight to land.
    void FindOne(LevelNumbersType digit) {
        auto own = Visible(digit, true);
        ASSERT_FALSE(own.empty()) << "no copy of the digit left to find";
        input.TapObject(own.front()->Name());
        // Checked straight after the tap: if the tap had not been taken, the wait below would
        // succeed at once and hide it.
        ASSERT_TRUE(game->IsMoving()) << own.front()->Name();
        ASSERT_TRUE(host.RunUntil([&] { return !game->IsMoving(); }, 5.0));
    }

    void TapBackTwice() {
        input.TapObject("BackToLevelsButton");
        input.TapObject("BackToLevelsButton");
    }

    // These stay null until Open fills them, and they point at objects of the loaded scene, so
    // they are of use only while that scene is there.
    SelectNumbers* select = nullptr;
    PickedNumbersContainer* pictures = nullptr;
    RightPanelFitter* panel = nullptr;
    NumberShapesContainer* shapes = nullptr;
    NumbersMover* mover = nullptr;
    FindNumbersMiniGameLifeCycle* game = nullptr;
};

}  // namespace

// Started at eight, the game plays eight, nine and zero; each digit first among its own copies only, then
// among the other digits' copies too. A wrong tap says the tapped digit and counts nothing, a tap during a
// flight is ignored, and after the thirtieth find the picture goes and the reward is tapped away.
TEST_F(FindNumbersScenario, PlayEightNineZeroToTheReward) {
    // Created before the game starts, so that the list of rewards is empty and the later check for
    // exactly one covers the whole game.
    GiveFiveWatch giveFive(application);
    Open();
    ASSERT_TRUE(select->GetGameObject().ActiveInHierarchy());
    input.TapObject(FindNumbersScene::ButtonName(LevelNumbersType::Eighth));
    EXPECT_FALSE(select->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(game->LevelsOrder(),
              (std::vector<LevelNumbersType>{LevelNumbersType::Eighth, LevelNumbersType::Ninth, LevelNumbersType::Zero}));

    int finds = 0;
    for (LevelNumbersType digit : game->LevelsOrder()) {
        SCOPED_TRACE(static_cast<int>(digit));
        // The digit is part of the condition because the previous digit also had five outlines;
        // the count alone could be met before the change.
        ASSERT_TRUE(host.RunUntil([&] { return game->CurrentType() == digit && shapes->Count() == 5; }, 5.0));
        ASSERT_TRUE(panel->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(Visible(digit, false).empty()) << "stage one shows only the digit's own copies";
        // Six copies for five finds: one is still left when the stage ends, so FindOne has a copy
        // to tap each time.
        EXPECT_EQ(Visible(digit, true).size(), 6u);

        FindOne(digit);
        ++finds;
        // A second tap while the first find flies is no find.
        auto own = Visible(digit, true);
        // The list was fetched after the first find landed, so it holds the five copies left. The
        // first of them is sent flying and the second is tapped during that flight.
        input.TapObject(own[0]->Name());
        ASSERT_TRUE(game->IsMoving());
        input.TapObject(own[1]->Name());
        EXPECT_TRUE(own[1]->GetGameObject().ActiveInHierarchy());
        ASSERT_TRUE(host.RunUntil([&] { return !game->IsMoving(); }, 5.0));
        ++finds;
        EXPECT_EQ(game->CompletedNumbersCount(), 2);
        EXPECT_EQ(FullOutlines(), 2);
        // Three more finds after the two above make five, which completes the first stage.
        for (int i = 0; i < 3; ++i, ++finds) FindOne(digit);

        ASSERT_EQ(game->CompletedDifficultiesCount(), 1);
        EXPECT_EQ(FullOutlines(), 0) << "the second stage starts on empty outlines";
        EXPECT_EQ(Visible(digit, true).size(), 6u) << "the found copies are back";
        auto others = Visible(digit, false);
        ASSERT_EQ(others.size(), 6u) << "the other digits' copies show in the second stage";
        input.TapObject(others.front()->Name());
        EXPECT_FALSE(game->IsMoving());
        // The count starts again with each stage, so zero is right here even though five copies
        // were found before; a counted wrong tap would give 1.
        EXPECT_EQ(game->CompletedNumbersCount(), 0) << "a wrong digit counts nothing";
        // Five more finds end the second stage, making ten for the digit and thirty for the three
        // digits.
        for (int i = 0; i < 5; ++i, ++finds) FindOne(digit);
    }
    EXPECT_EQ(finds, 30);
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 5.0));
    for (auto& [digit, picture] : pictures->pickedLevels) EXPECT_FALSE(picture->GetGameObject().ActiveInHierarchy());
    int opens = 0;
    for (const auto& r : fakes.events->records) {
        if (r.name != "interactive_game_action") continue;
        for (const auto& p : r.parameters) {
            const auto* value = std::get_if<std::string>(&p.value);
            // A parameter value can hold other types than a string; get_if then gives null, and
            // the null test keeps it from being dereferenced.
            opens += p.name == "state" && value && *value == "open";
        }
    }
    EXPECT_EQ(opens, 1) << "one game, one opening, whatever its three digits";
    ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::FindNumbers));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "FindNumbers"));
}

// Two taps on the back button while a found digit flies end that game at once: the flight is called off,
// nothing of it counts, the choice is back with the close button, and the next game starts clean.
TEST_F(FindNumbersScenario, BackDuringAFlightLeavesTheNextGameClean) {
    Open();
    input.TapObject(FindNumbersScene::ButtonName(LevelNumbersType::Third));
    ASSERT_TRUE(host.RunUntil([&] { return shapes->Count() == 5; }, 5.0));
    FindOne(LevelNumbersType::Third);
    // Fetched after the first find, so the front copy is the one sent flying and own[1] is a copy
    // not yet found, kept for the tap after the game has ended.
    auto own = Visible(LevelNumbersType::Third, true);
    input.TapObject(own.front()->Name());
    ASSERT_TRUE(game->IsMoving());
    host.RunFor(1.0);
    TapBackTwice();
    EXPECT_TRUE(select->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(panel->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Picture(LevelNumbersType::Third).GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(engine::SceneManager::Current().FindObjectOfType<CloseMiniGameButton>()) << "the close button is back";
    // Leaves time for a flight that was not called off to land and show up in the checks below.
    // The zero also shows that the find counted before going back was dropped.
    host.RunFor(3.0);
    EXPECT_EQ(game->CompletedNumbersCount(), 0);
    EXPECT_FALSE(game->IsMoving());
    EXPECT_FALSE(mover->Block);
    // An old copy no longer answers.
    input.TapWorld(own[1]->GetTransform().Position());
    EXPECT_FALSE(game->IsMoving());

    input.TapObject(FindNumbersScene::ButtonName(LevelNumbersType::Fifth));
    ASSERT_TRUE(host.RunUntil([&] { return shapes->Count() == 5 && game->CurrentType() == LevelNumbersType::Fifth; }, 5.0));
    // Four finds must leave the first stage open. If one find had carried over from the game
    // before, 1 + 4 would make five and the stage would already be over, with the count back at
    // zero.
    for (int i = 0; i < 4; ++i) FindOne(LevelNumbersType::Fifth);
    EXPECT_EQ(game->CompletedNumbersCount(), 4);
    EXPECT_EQ(FullOutlines(), 4);
    FindOne(LevelNumbersType::Fifth);
    EXPECT_EQ(game->CompletedDifficultiesCount(), 1) << "five finds, not four, end the first stage";
}

// The scene as the child first sees it (the digit choice), and in play, written to the build folder.
TEST_F(FindNumbersScenario, ScreenshotsOfTheChoiceAndOfAPicture) {
    Open();
    auto backend = engine::RenderBackend::CreateSoftware(960, 540);
    engine::RenderSystem& render = engine::RenderSystem::Current();
    render.SetBackend(backend.get());
    // Draws one frame into the new backend, so that there is a picture to read back.
    host.RunFrames(1);
    engine::SurfacePtr choice = backend->ReadPixels();
    // IMG_SavePNG returns 0 on success.
    EXPECT_EQ(IMG_SavePNG(choice.get(), (std::string(BERRYLAND_BUILD_DIR) + "/scene-" + Scene + ".png").c_str()), 0);
    input.TapObject(FindNumbersScene::ButtonName(LevelNumbersType::Second));
    ASSERT_TRUE(host.RunUntil([&] { return shapes->Count() == 5; }, 5.0));
    // One find first, so the second picture shows the game with a digit already found.
    FindOne(LevelNumbersType::Second);
    host.RunFrames(1);
    engine::SurfacePtr play = backend->ReadPixels();
    // Detaches the backend while it is still alive; its local owner goes at the end of the test
    // body. The pixels read above are a surface of their own and can be saved afterwards.
    render.SetBackend(nullptr);
    EXPECT_EQ(IMG_SavePNG(play.get(), (std::string(BERRYLAND_BUILD_DIR) + "/scene-" + Scene + "-play.png").c_str()), 0);
}
