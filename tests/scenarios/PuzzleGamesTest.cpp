#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "GamePlayers.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "Application/Application.h"
#include "GiveFiveWatch.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "MiniGames/Puzzle/CharacterIcon.h"
#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleMiniGameLifeCycle.h"
#include "MiniGames/Puzzle/PuzzleScene.h"
#include "MiniGames/Puzzle/PuzzlePart.h"
#include "MiniGames/Puzzle/PuzzleSceneContent.h"
#include "Platform/EngineInputPointer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/HelpHand/HelpHandService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// What track 0 of a rig plays now ("" for none).
std::string Playing(engine::SkeletonAnimation* graphic) {
    auto entry = graphic ? graphic->GetCurrent(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}


}  // namespace

// Leaving the puzzle during the pause after a completion, with the roll-apart still to come, ends every
// wait of the scene quietly: nothing runs on the objects that went with it.
TEST_F(MapScenario, LeavingThePuzzleDuringACompletionPauseIsQuiet) {
    PuzzlePlayer player(host);

    ASSERT_TRUE(StartGame(MiniGameNames::Puzzle));
    ASSERT_EQ(player.Solve(1), 1);
    host.RunFor(0.5);
    size_t errors = host.Logs().Count(engine::LogLevel::Error);
    ASSERT_TRUE(LeaveForTheMap(MiniGameNames::Puzzle, 0.0));
    host.RunFor(5.0);
    EXPECT_EQ(host.Logs().Count(engine::LogLevel::Error), errors);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}

// A completed character celebrates: its three centre parts play their assembled animation and the frame
// and the confetti theirs, while the opening picture and the other parts stay still; after the pause the
// board and those parts go back to rest.
TEST_F(MapScenario, ACompletedPuzzleCharacterCelebratesThenRests) {
    PuzzlePlayer player(host);

    ASSERT_TRUE(StartGame(MiniGameNames::Puzzle2));
    Puzzle& board = *player.Board();
    ASSERT_TRUE(board.frame && board.frame->HasData() && board.confetti && board.confetti->HasData());
    std::vector<PuzzlePart*> centres;
    auto sub = board.OnCharacterCompleted.Subscribe([&](Characters) {
        centres.clear();
        for (auto* line : board.lines) centres.push_back(line->CurrentPart());
    });
    host.RunFor(1.0);
    EXPECT_EQ(Playing(board.frame), "") << "the opening picture is no completion";

    ASSERT_EQ(player.Solve(1), 1);
    ASSERT_EQ(centres.size(), 3u);
    for (auto* line : board.lines) {
        for (auto* part : line->CurrentParts()) {
            ASSERT_TRUE(part->Graphic() && part->Graphic()->HasData());
            bool centre = std::find(centres.begin(), centres.end(), part) != centres.end();
            EXPECT_EQ(Playing(part->Graphic()), centre ? "Assembled" : "") << ToString(part->Charcater());
        }
    }
    EXPECT_EQ(Playing(board.frame), "Animation");
    EXPECT_EQ(Playing(board.confetti), "Animation");

    host.RunFor(PuzzleMiniGameLifeCycle::DelayAfterComplete + 0.1);
    for (auto* part : centres) EXPECT_EQ(Playing(part->Graphic()), "Disassembled");
    EXPECT_EQ(Playing(board.frame), "Idle");
    EXPECT_EQ(Playing(board.confetti), "Idle");
}

// Each game's idle hint brings the hand on the layer the game draws it on: the puzzle's among the board, the
// pollination game's on the hints' own layer.
TEST_F(MapScenario, IdleHintsDrawTheHandOnTheirGamesLayer) {
    auto& hands = application.Resolve<HelpHandService>();
    struct Case {
        MiniGameNames game;
        double hintAfter;  // past the tutorial's own hand
        std::string_view layer;
    };
    for (Case c : {Case{MiniGameNames::Puzzle2, 0.0, "MiniGame"}, Case{MiniGameNames::Puzzle, 0.0, "MiniGame"},
                   Case{MiniGameNames::PollinationOfFlowers, 4.0, "HelpHand"}}) {
        std::string scene = SceneOf(c.game);
        SCOPED_TRACE(scene);
        ASSERT_TRUE(StartGame(c.game));
        host.RunFor(c.hintAfter);
        HelpHand* shown = nullptr;
        ASSERT_TRUE(host.RunUntil(
            [&] {
                for (auto* hand : hands.Pool()) {
                    if (hand->Active()) shown = hand;
                }
                return shown != nullptr;
            },
            10.0));
        auto renderers = shown->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (auto* renderer : renderers) EXPECT_EQ(renderer->SortingLayerName(), c.layer);

        ASSERT_TRUE(LeaveForTheMap(c.game));
    }
}
