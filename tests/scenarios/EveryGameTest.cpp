#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GamePlayers.h"
#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/cloud/RecordingEventSink.h"

using namespace app;
using namespace app::testing;

namespace {

class EveryGame;

// One built game: how a child wins it (with what the game itself must show on the way), and the game the
// random loop is made to pick after it, so that every game is also met as a loop game once.
struct GameRow {
    MiniGameNames game;
    MiniGameNames loopNext;
    std::function<void(EveryGame&)> win;
};

void PrintTo(const GameRow& row, std::ostream* os) { *os << ToString(row.game); }

class EveryGame : public MapScenario, public ::testing::WithParamInterface<GameRow> {
public:
    using MapScenario::fakes;
    using MapScenario::host;
    GiveFiveWatch giveFive{application};

    // Waits for the reward of the won game; true when it shows for this game.
    bool RewardShows(MiniGameNames game) {
        return host.RunUntil([&] { return !giveFive.shown.empty(); }, 20.0) && giveFive.shown.back() == game;
    }
    void ExpectTutorialRemembered(const std::string& flag) {
        EXPECT_EQ(fakes.preferences->GetString(flag + "_Learning_IsPlayed"), "true");
    }
};

std::string Playing(engine::SkeletonAnimation* graphic) {
    auto entry = graphic ? graphic->GetCurrent(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}

// Sorts every object, the first one dropped on the wrong side once: sent back with one haptic tap.
void SortEverything(EveryGame& t) {
    SortingPlayer player(t.host);
    t.fakes.haptics->calls.clear();
    EXPECT_EQ(player.Sort(9, true), 9);
    EXPECT_EQ(t.fakes.haptics->calls, std::vector<std::string>{"Medium"});
}

// Drags every item into the bucket; the tutorial's item may count in the first stage.
void PickEverything(EveryGame& t, int fewest, int most) {
    PickingPlayer player(t.host);
    int drags = player.PickUntil([&] { return !t.giveFive.shown.empty(); });
    EXPECT_GE(drags, fewest);
    EXPECT_LE(drags, most);
}

// Three phases of five characters, assembled with the arrows; the board opens assembled and is shut after.
void SolveThePuzzle(EveryGame& t) {
    PuzzlePlayer player(t.host);
    auto* board = PuzzlePlayer::Board();
    ASSERT_NE(board, nullptr);
    Characters opening = board->lines[0]->CurrentCharacter();
    for (auto* line : board->lines) EXPECT_EQ(line->CurrentCharacter(), opening) << "opens assembled";
    t.fakes.haptics->calls.clear();
    EXPECT_EQ(player.Solve(15), 15);
    EXPECT_EQ(t.fakes.haptics->calls, std::vector<std::string>(15, "Success"));
    ASSERT_TRUE(t.host.RunUntil([&] { return !t.giveFive.shown.empty(); }, 10.0));
    for (auto* area : board->swipeColliders) EXPECT_FALSE(area->ActiveSelf()) << "swipe areas off after the win";
    for (auto* line : board->lines) EXPECT_TRUE(line->Block()) << "blocked after the win";
}

// The tutorial shows the first flower; then every flower is tapped, and the bee pollinates each once.
void PollinateEverything(EveryGame& t) {
    auto& scenes = engine::SceneManager::Current();
    auto* meadow = scenes.FindObjectOfType<Meadow>();
    auto* bee = scenes.FindObjectOfType<Bee>();
    auto* learning = scenes.FindObjectOfType<PollinationOfFlowersLearning>();
    ASSERT_TRUE(meadow && bee && learning);
    ASSERT_TRUE(bee->animator && bee->animator->HasController());
    int pollinations = 0;
    auto sub = bee->animator->OnStateEntered.Subscribe(
        [&](const std::string& state) { pollinations += state == "Pollinate"; });
    ASSERT_TRUE(t.host.RunUntil([&] { return learning->usualFlower->GetGameObject().ActiveSelf(); }, 20.0))
        << "the tutorial switches the first playable flower on";
    EXPECT_TRUE(learning->learningFlower->IsPollinated());
    PollinationPlayer player(t.host);
    ASSERT_TRUE(player.PollinateAll());
    ASSERT_TRUE(t.host.RunUntil([&] { return !t.giveFive.shown.empty(); }, 20.0));
    size_t flowers = 0;
    for (auto* glade : meadow->glades) {
        EXPECT_TRUE(glade->IsCompleted());
        flowers += glade->flowers.size();
    }
    EXPECT_EQ(pollinations, static_cast<int>(flowers));
}

// Three stages with every obstacle jumped on time: no crash, the second stage at night, the third by day.
void RunToTheEnd(EveryGame& t) {
    auto& scenes = engine::SceneManager::Current();
    auto* runner = scenes.FindObjectOfType<Runner>();
    auto* bar = scenes.FindObjectOfType<GiftsProgressBar>();
    auto* background = scenes.FindObjectOfType<ParallaxBackground>();
    ASSERT_TRUE(runner && bar && background);
    int crashes = 0;
    bool sawNight = false;
    auto crash = runner->OnStand.Subscribe([&] { ++crashes; });
    auto filled = bar->OnFilled.Subscribe([&] { sawNight = sawNight || background->IsNight(); });
    JumpingPlayer player(t.host);
    ASSERT_TRUE(player.PlayUntil([&] { return !t.giveFive.shown.empty(); }, 600.0));
    EXPECT_EQ(crashes, 0);
    EXPECT_TRUE(sawNight) << "stage 2 is played at night";
    EXPECT_FALSE(background->IsNight()) << "and stage 3 by day";
}

using G = MiniGameNames;
const GameRow Rows[] = {
    {G::WhoLivesWhere, G::RaspberryTreasure, SortEverything},
    {G::RaspberryTreasure, G::WhatGrowsWhere, RunToTheEnd},
    {G::WhatGrowsWhere, G::RaspberryTreasure2, SortEverything},
    {G::RaspberryTreasure2, G::Puzzle, RunToTheEnd},
    {G::Puzzle, G::PollinationOfFlowers, SolveThePuzzle},
    {G::PollinationOfFlowers, G::PickRaspberries, PollinateEverything},
    // Ten berries in three stages, of which the tutorial may carry its berry in the first.
    {G::PickRaspberries, G::Puzzle2, [](EveryGame& t) { PickEverything(t, 29, 30); }},
    {G::Puzzle2, G::PickCarrots, SolveThePuzzle},
    // Nine carrots beside the tutorial's.
    {G::PickCarrots, G::WhoLivesWhere, [](EveryGame& t) { PickEverything(t, 9, 9); }},
};

// The tutorial flag each game stores: the second entries share their first entry's.
std::string TutorialFlag(MiniGameNames game) {
    switch (game) {
        case G::RaspberryTreasure2: return "RaspberryTreasure";
        case G::Puzzle:
        case G::Puzzle2:
        case G::PollinationOfFlowers: return "";  // played at every start
        default: return std::string(ToString(game));
    }
}

}  // namespace

// Each built game, as a child meets it: started from its map button it is won through the touch input, its
// close button goes with the win and the reward is tapped away on screen; the curtain closes over it and
// the random loop opens the next game, which the child leaves with the close button, the pause view and its
// way to the map, ending the loop. Started from its map button again, the close button and the pause view
// lead back to the map at once.
TEST_P(EveryGame, IsWonAndLeftForTheMapFromItsButtonAndFromTheLoop) {
    const GameRow& row = GetParam();
    auto& loop = application.Resolve<MiniGameLoopActivity>();

    ASSERT_TRUE(StartGame(row.game));
    row.win(*this);
    ASSERT_TRUE(RewardShows(row.game));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MiniGame) << "the reward is still showing";
    auto* close = Scenes().FindObjectOfType<CloseMiniGameButton>(true);
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->GetGameObject().ActiveInHierarchy()) << "the close button goes once the game is won";
    EXPECT_TRUE(ReportedDone(*fakes.events, ToString(row.game)));
    EXPECT_TRUE(HasEvent(*fakes.events, "fb_mobile_level_achieved", "level", ToString(row.game), ToString(row.game)));
    if (std::string flag = TutorialFlag(row.game); !flag.empty()) ExpectTutorialRemembered(flag);

    LoopPicksNext(row.game, row.loopNext);
    engine::Ref<Transition> curtain(Scenes().FindObjectOfType<Transition>());
    ASSERT_TRUE(TapTheRewardAway()) << "the reward takes the tap in the middle of the screen";
    ASSERT_TRUE(host.RunUntil([&] { return curtain && curtain->IsShovingNow(); }, 10.0))
        << "the curtain closes after the reward, before the game goes";
    ASSERT_TRUE(GameRuns(row.loopNext, 15.0)) << "the loop goes on with " << ToString(row.loopNext);
    EXPECT_TRUE(loop.IsLoopActive());
    EXPECT_EQ(loop.GameFinishedCount(), 1);
    Transition* nextCurtain = Scenes().FindObjectOfType<Transition>();
    ASSERT_TRUE(nextCurtain);
    ASSERT_TRUE(host.RunUntil([&] { return nextCurtain->graphic && nextCurtain->graphic->GetCurrent(0); }, 1.5));
    EXPECT_EQ(Playing(nextCurtain->graphic), "out") << "a later loop game opens the curtain";
    ASSERT_TRUE(LeaveForTheMap(row.loopNext));
    EXPECT_FALSE(loop.IsLoopActive());
    EXPECT_TRUE(loop.IsGameClosed());
    EXPECT_TRUE(Scenes().IsLoaded("MainMenu"));

    ASSERT_TRUE(StartGame(row.game));
    ASSERT_TRUE(LeaveForTheMap(row.game));
    EXPECT_FALSE(loop.IsLoopActive());
    host.RunFor(2.0);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu) << "no loop game follows";
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, EveryGame, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<GameRow>& info) {
                             return std::string(ToString(info.param.game));
                         });
