#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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


// A child who assembles the puzzle's characters with the arrow buttons, one line after the other, each
// time the board is free, choosing the first character of the icon row not filled yet.
class PuzzlePlayer {
public:
    explicit PuzzlePlayer(engine::TestHost& host) : host_(host), input_(host) {}

    Puzzle* Board() const { return engine::SceneManager::Current().FindObjectOfType<Puzzle>(); }

    bool IsFree() const {
        auto* board = Board();
        if (!board) return false;
        for (auto* line : board->lines) {
            if (line->Block() || line->IsMovingNow()) return false;
        }
        return true;
    }

    // Free and still free a little later: the board lets the lines go for a moment before it rolls them.
    bool WaitUntilFree() {
        for (int i = 0; i < 20; ++i) {
            if (!host_.RunUntil([&] { return IsFree(); }, 20.0)) return false;
            host_.RunFor(0.4);
            if (IsFree()) return true;
        }
        return false;
    }

    Characters NextTarget() const {
        auto* content = engine::SceneManager::Current().FindObjectOfType<PuzzleSceneContent>();
        for (auto* icon : content->characterIcons) {
            if (!icon->IsFilled()) return icon->Character();
        }
        return Characters::Undefine;
    }

    std::vector<Characters> Filled() const {
        std::vector<Characters> filled;
        auto* content = engine::SceneManager::Current().FindObjectOfType<PuzzleSceneContent>();
        for (auto* icon : content->characterIcons) {
            if (icon->IsFilled()) filled.push_back(icon->Character());
        }
        return filled;
    }

    // Steps the line right until it centres the character, waiting out each step.
    void TurnTo(int i, Characters target) {
        auto& line = *Board()->lines[static_cast<size_t>(i)];
        for (int taps = 0; taps < 5 && line.CurrentCharacter() != target; ++taps) {
            input_.TapObject(PuzzleScene::ObjectName("NextButton", i));
            host_.RunUntil([&] { return !line.IsMovingNow(); }, 5.0);
        }
    }

    // Returns how many characters were completed.
    int Solve(int count) {
        int solved = 0;
        for (int tries = 0; solved < count && tries < 3 * count; ++tries) {
            if (!WaitUntilFree()) break;
            Characters target = NextTarget();
            auto* board = Board();
            int reported = 0;
            std::vector<Characters> filled = Filled();
            // Any new character counts, also one the lines happen to assemble on the way to the target.
            auto sub = board->OnCharacterCompleted.Subscribe([&](Characters c) {
                reported += std::find(filled.begin(), filled.end(), c) == filled.end();
            });
            for (int i = 0; i < 3 && reported == 0; ++i) TurnTo(i, target);
            if (reported == 0) {
                // Assembled by the board's own roll: a full turn of one line makes it count.
                for (int k = 0; k < 5 && reported == 0; ++k) {
                    input_.TapObject(PuzzleScene::ObjectName("NextButton", 0));
                    host_.RunUntil([&] { return !board->lines[0]->IsMovingNow(); }, 5.0);
                }
            }
            // A step the board took over is tried again.
            if (reported > 0) ++solved;
        }
        return solved;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

}  // namespace

// From the map, both puzzle entries are played to their reward by tapping the arrows: three phases of five
// characters each, the swipe areas switched off at the end, and the map back.
TEST_F(MapScenario, SolveBothPuzzleEntriesWithTheArrows) {
    GiveFiveWatch giveFive(application);
    PuzzlePlayer player(host);

    size_t rewards = 0;
    for (MiniGameNames game : {MiniGameNames::Puzzle, MiniGameNames::Puzzle2}) {
        SCOPED_TRACE(std::string(ToString(game)));
        std::string scene = SceneOf(game);
        fakes.haptics->calls.clear();
        ASSERT_TRUE(StartGame(game));
        auto* board = player.Board();
        ASSERT_NE(board, nullptr);
        Characters opening = board->lines[0]->CurrentCharacter();
        for (auto* line : board->lines) EXPECT_EQ(line->CurrentCharacter(), opening) << "opens assembled";

        EXPECT_EQ(player.Solve(15), 15);
        EXPECT_EQ(fakes.haptics->calls, std::vector<std::string>(15, "Success"));
        ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == rewards + 1; }, 10.0));
        ++rewards;
        EXPECT_EQ(giveFive.shown.back(), game);
        for (auto* area : board->swipeColliders) EXPECT_FALSE(area->ActiveSelf()) << "swipe areas off after the win";
        for (auto* line : board->lines) EXPECT_TRUE(line->Block()) << "blocked after the win";

        ASSERT_TRUE(LeaveThroughTheReward(scene));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_TRUE(ReportedDone(*fakes.events, ToString(game)));
    }
}

// Leaving the puzzle during the pause after a completion, with the roll-apart still to come, ends every
// wait of the scene quietly: nothing runs on the objects that went with it.
TEST_F(MapScenario, LeavingThePuzzleDuringACompletionPauseIsQuiet) {
    PuzzlePlayer player(host);

    ASSERT_TRUE(StartGame(MiniGameNames::Puzzle));
    ASSERT_EQ(player.Solve(1), 1);
    host.RunFor(0.5);
    size_t errors = host.Logs().Count(engine::LogLevel::Error);
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded("PuzzleMiniGame"); }, 10.0));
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

        machine.ChangeState(ApplicationState::MainMenu).Forget();
        ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded(scene); }, 10.0));
    }
}
