/*
 * Drives the mini-game player without real scenes: scripted indices replace chance, and a fake
 * state machine reports whether a game is on. A loop test starts the player, waits until the fake
 * says a game is current, then clears that flag to end the game and lets the player go on. The
 * selector links the two sides, since the player puts the chosen game there and the fake reads it
 * on entry. Flags that stop the loop are set before the game ends, because the player looks at
 * them once it resumes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

namespace app {
namespace {

using G = MiniGameNames;

// Answers each draw with the next scripted index (0 once the script is used up).
struct ScriptedRandom final : IRandomGenerator {
    std::deque<int> script;
    // The upper bound is ignored, so a scripted index has to fit the number of candidates at that
    // draw. An empty script gives the lower bound, which picks the first candidate.
    int Range(int minInclusive, int) override {
        if (script.empty()) return minInclusive;
        int v = script.front();
        script.pop_front();
        return v;
    }
};

// The MiniGame state: entered a frame after the request, left when the test says the game ended.
struct FakeStates final : IMiniGameStates {
    explicit FakeStates(MiniGameSelector& s) : selector(s) {}
    engine::Task<> ChangeToMiniGame() override {
        co_await engine::NextFrame();
        current = true;
        // Read on entry and not on request, so the list shows what the selector held when the game
        // began.
        started.push_back(selector.SelectedMiniGame());
    }
    bool IsMiniGameCurrent() const override { return current; }

    MiniGameSelector& selector;
    bool current = false;
    std::vector<G> started;
};

// Order numbers follow the argument order from 1: Config({Puzzle, ColorSort}) gives Puzzle 1 and
// ColorSort 2.
MiniGameOrderConfig Config(std::initializer_list<G> games) {
    MiniGameOrderConfig c;
    int n = 1;
    for (auto g : games) c.miniGameOrderConfigData.push_back({g, n++});
    return c;
}

struct PlayerFixture : ::testing::Test {
    engine::TestHost host;
    MiniGameSelector selector;
    MiniGameLoopActivity loop;
    // Holds a reference to selector, so selector has to be declared before it.
    FakeStates states{selector};
    ScriptedRandom scripted;

    // Plays `games` games of a loop, each ending after a frame; the last one is closed by the player.
    void PlayLoopGames(engine::Task<bool>& task, size_t games) {
        for (size_t i = 0; i < games; ++i) {
            ASSERT_TRUE(host.RunUntil([&] { return states.current; }, 5.0)) << "game " << i;
            host.RunFrames(1);
            // Both flags go in while the game is still current. Were current cleared first, the
            // player could resume and draw another game before seeing them.
            if (i + 1 == games) {
                loop.ActiveGameLoop(false);
                loop.SetGameClosedState(true);
            }
            states.current = false;
        }
        ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 5.0));
    }
};

TEST_F(PlayerFixture, DrawFollowsTheRulesStepByStep) {
    struct Case {
        const char* label;
        MiniGameOrderConfig config;
        std::deque<int> script;
        std::vector<G> draws;
    };
    // A script entry indexes the candidates still allowed, not the whole list. In "similar games
    // avoided" the second 0 gives Frog, because Memories2 is like the Memories just played. Then
    // Memories2 alone is unplayed, and once the set is cleared the last 0 gives Frog again, as
    // Memories is like Memories2.
    const std::vector<Case> cases = {
        // MissingElement twice at most while others remain, then the played set runs out and all return.
        {"missing element limit", Config({G::MissingElement, G::Puzzle, G::ColorSort, G::SizeSort}), {},
         {G::MissingElement, G::Puzzle, G::MissingElement, G::ColorSort, G::SizeSort, G::MissingElement}},
        // A game in no group may follow itself right after the played set is cleared.
        {"no-group repeat after clear", Config({G::Puzzle, G::ColorSort}), {0, 0, 1},
         {G::Puzzle, G::ColorSort, G::ColorSort}},
        // A grouped game never follows itself or its group while another candidate exists.
        {"similar games avoided", Config({G::Memories, G::Memories2, G::Frog}), {0, 0, 0, 0},
         {G::Memories, G::Frog, G::Memories2, G::Frog}},
        // Every candidate similar to the last: the similar one is taken after all.
        {"only similar left", Config({G::Bath, G::Bath2}), {}, {G::Bath, G::Bath2, G::Bath}},
        {"one game", Config({G::FindNumbers}), {}, {G::FindNumbers, G::FindNumbers, G::FindNumbers}},
        // Equal order numbers keep their list order; lower numbers first.
        {"stable order", MiniGameOrderConfig{{{G::ColorSort, 2}, {G::Puzzle, 1}, {G::SizeSort, 2}}}, {},
         {G::Puzzle, G::ColorSort, G::SizeSort}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        scripted.script = c.script;
        // A new player for each case starts with an empty played set and no last game; the
        // selector and the loop are shared between cases.
        MiniGamePlayer player(selector, loop, states, c.config, scripted);
        std::vector<G> draws;
        for (size_t i = 0; i < c.draws.size(); ++i) {
            draws.push_back(player.GetRandomGame());
            // MissingElement is limited by its own count and stays out of the played set, which is
            // why it can return before the other games have run out.
            EXPECT_FALSE(player.PlayedGamesInSession().contains(G::MissingElement));
        }
        EXPECT_EQ(draws, c.draws);
    }
}

TEST_F(PlayerFixture, SeededDrawsReachEveryShippedEntryAndRepeatOnlyGrouplessGames) {
    auto config = LoadMiniGameOrderConfig();
    ASSERT_EQ(config.miniGameOrderConfigData.size(), 24u);
    std::set<G> distinct;
    // A set drops duplicates, so a size of 24 from 24 entries means that no game is listed twice.
    for (auto& e : config.miniGameOrderConfigData) distinct.insert(e.gameName);
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_FALSE(distinct.contains(G::None));

    // Fixed seeds make a failure repeatable, and the trace names the seed that failed.
    for (uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        SeededRandomGenerator random(seed);
        MiniGamePlayer player(selector, loop, states, config, random);
        std::map<G, int> seen;
        // None is not in the list, so the first draw cannot pass for a repeat.
        G last = G::None;
        // 2000 draws are about 80 passes over the 24 entries, enough for each game to turn up.
        for (int i = 0; i < 2000; ++i) {
            G game = player.GetRandomGame();
            ++seen[game];
            // A grouped game is similar to itself, so only a game in no group can follow itself.
            if (game == last) {
                EXPECT_FALSE(MiniGamePlayer::AreGamesSimilar(game, game)) << ToString(game);
            }
            last = game;
        }
        EXPECT_EQ(seen.size(), 24u);
    }
}

TEST(MiniGamePlayerSimilarity, GroupsAreSymmetricAndGrouplessGamesMatchNothing) {
    EXPECT_TRUE(MiniGamePlayer::AreGamesSimilar(G::Fishing, G::GrabTheLeaves));
    EXPECT_TRUE(MiniGamePlayer::AreGamesSimilar(G::WhoLivesWhere, G::Forms2));
    EXPECT_TRUE(MiniGamePlayer::AreGamesSimilar(G::Frog, G::Frog));
    // A game without a group is not even similar to itself, which is what lets Puzzle follow
    // Puzzle.
    EXPECT_FALSE(MiniGamePlayer::AreGamesSimilar(G::Puzzle, G::Puzzle));
    EXPECT_FALSE(MiniGamePlayer::AreGamesSimilar(G::Puzzle, G::Puzzle2));
    EXPECT_FALSE(MiniGamePlayer::AreGamesSimilar(G::PickCarrots, G::Fishing));
}

TEST_F(PlayerFixture, LoopStartedWithMissingElementCanDrawItTwiceMore) {
    MiniGamePlayer player(selector, loop, states, Config({G::MissingElement, G::Puzzle, G::ColorSort, G::SizeSort}),
                          scripted);
    auto task = player.PlayMiniGame(G::MissingElement);
    // No frame has run yet: the call itself switches the loop on before its first wait.
    EXPECT_TRUE(loop.IsLoopActive());
    // Seven games are the chosen one and six draws. The chosen MissingElement does not use up the
    // limit of two, so it is drawn again as games 3 and 5. By game 7 the other three are played,
    // the set is cleared and it may come back.
    PlayLoopGames(task, 7);
    EXPECT_EQ(states.started, (std::vector<G>{G::MissingElement, G::Puzzle, G::MissingElement, G::ColorSort,
                                              G::MissingElement, G::SizeSort, G::MissingElement}));
    EXPECT_TRUE(task.GetResult());
}

TEST_F(PlayerFixture, ClosingAGameEndsTheLoopBeforeTheNextDraw) {
    MiniGamePlayer player(selector, loop, states, Config({G::Puzzle, G::ColorSort, G::Frog}), scripted);
    auto task = player.PlayMiniGame(G::Bath);  // not in the list: it plays first, and is never drawn
    PlayLoopGames(task, 2);
    EXPECT_EQ(states.started, (std::vector<G>{G::Bath, G::Puzzle}));
    // Extra frames give a wrongly continued loop the time to start a third game.
    host.RunFrames(5);
    EXPECT_EQ(states.started.size(), 2u);
    EXPECT_TRUE(task.GetResult());
    // Closing a game early does not take it back: it remains the last one played.
    EXPECT_EQ(player.LastPlayedGame(), G::Puzzle);
}

// With nothing to draw from, the player logs an error and completes with true instead of waiting
// for a game that cannot come.
TEST_F(PlayerFixture, EmptyOrderListEndsTheLoopAfterTheChosenGame) {
    MiniGamePlayer player(selector, loop, states, MiniGameOrderConfig{}, scripted);
    auto task = player.PlayMiniGame(G::Frog);
    ASSERT_TRUE(host.RunUntil([&] { return states.current; }, 5.0));
    states.current = false;  // the game finished; the loop is still on
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 5.0));
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(states.started, std::vector<G>{G::Frog});
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "order list is empty"));
}

TEST_F(PlayerFixture, CartoonStepLeavesTheLoopOffAndEndsWhenTheGameIsLeft) {
    MiniGamePlayer player(selector, loop, states, Config({G::Puzzle}), scripted);
    // A closed flag left over from an earlier game; the call below has to clear it before the new
    // game starts.
    loop.SetGameClosedState(true);
    auto task = player.PlayMiniGameCartoonPart(G::WhoLivesWhere);
    EXPECT_FALSE(loop.IsGameClosed());
    EXPECT_EQ(selector.SelectedMiniGame(), G::WhoLivesWhere);
    ASSERT_TRUE(host.RunUntil([&] { return states.current; }, 5.0));
    // The task has to stay open for as long as the game is current, however many frames pass.
    host.RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(loop.IsLoopActive());
    states.current = false;
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 5.0));
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(states.started, std::vector<G>{G::WhoLivesWhere});
}

// Here the request completes at once and the game never becomes current, so to the player each
// game is over immediately. Unless it waits a frame between rounds, the loop would run on inside
// the first call and never return.
TEST_F(PlayerFixture, DroppedStateChangeDoesNotSpinTheLoopWithinOneFrame) {
    struct DroppingStates final : IMiniGameStates {
        int requests = 0;
        engine::Task<> ChangeToMiniGame() override {
            ++requests;
            co_return;
        }
        bool IsMiniGameCurrent() const override { return false; }
    } dropping;
    MiniGamePlayer player(selector, loop, dropping, Config({G::Puzzle, G::ColorSort}), scripted);
    auto task = player.PlayMiniGame(G::Frog);
    EXPECT_EQ(dropping.requests, 1);
    host.RunFrames(3);
    // One request from the call and at most one for each of the three frames: 1 + 3 = 4.
    EXPECT_LE(dropping.requests, 4);
    // The fake never enters a game, so switching the loop off is what lets the task finish.
    loop.ActiveGameLoop(false);
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 5.0));
}

TEST(MiniGameLoopActivity, SwitchingTheLoopResetsTheFinishedCount) {
    MiniGameLoopActivity loop;
    loop.ActiveGameLoop(true);
    loop.AddGameFinishedCount();
    loop.AddGameFinishedCount();
    EXPECT_EQ(loop.GameFinishedCount(), 2);
    loop.ActiveGameLoop(false);
    EXPECT_FALSE(loop.IsLoopActive());
    EXPECT_EQ(loop.GameFinishedCount(), 0);
}

TEST(MiniGameOrderConfig, RejectsUnknownGameNames) {
    EXPECT_THROW(MiniGameOrderConfig::Parse(R"({"miniGameOrderConfigData":[{"gameName":"Chess","orderNumber":1}]})"),
                 std::invalid_argument);
    // An object without the list is refused too, and not read as an empty order.
    EXPECT_THROW(MiniGameOrderConfig::Parse("{}"), std::invalid_argument);
    // Order numbers may be negative: -3 is kept as it is.
    auto c = MiniGameOrderConfig::Parse(R"({"miniGameOrderConfigData":[{"gameName":"Frog","orderNumber":-3}]})");
    EXPECT_EQ(c.miniGameOrderConfigData, (std::vector<MiniGameOrderConfigData>{{G::Frog, -3}}));
}

}  // namespace
}  // namespace app
