#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "RecordedEvents.h"
#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/MemoriesLevel.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "MiniGames/Memories/MemoriesScene.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// A child who remembers every picture: on each board it taps the cards pair by pair through the touch input,
// on the first board of a level once turning two different pictures first.
class MemoryPlayer {
public:
    explicit MemoryPlayer(engine::TestHost& host) : host_(host), input_(host) {}

    static MemoriesLevelSelector* Selector() {
        return engine::SceneManager::Current().FindObjectOfType<MemoriesLevelSelector>(true);
    }

    void ChooseAndPlay(LevelDifficultyType difficulty) {
        input_.TapObject(MemoriesScene::ObjectName("SelectLevelButton", difficulty));
        host_.RunFor(0.3);
        input_.TapObject(MemoriesScene::PlayButtonName);
    }

    // The level being played: its board is in open play.
    MemoriesLevel* WaitForBoard(MemoriesLevel& level) {
        bool ready = host_.RunUntil([&] { return level.InOpenPlay() && !level.OpeningNow(); }, 30.0);
        return ready ? &level : nullptr;
    }

    void Tap(Leaf& leaf) {
        input_.TapWorld(leaf.GetTransform().Position());
        host_.RunUntil([&] { return false; }, 0.05);
    }

    // Waits until the last tap has been judged.
    bool Settle(MemoriesLevel& level) {
        return host_.RunUntil([&] { return !level.OpeningNow(); }, 5.0);
    }

    // Plays every board of the level; returns the number of mismatches made.
    int PlayLevel(MemoriesLevel& level, bool oneMismatch) {
        int mismatches = 0;
        for (size_t stage = 0; stage < level.stages.size(); ++stage) {
            if (!WaitForBoard(level)) {
                ADD_FAILURE() << "board " << stage << " never opened";
                return mismatches;
            }
            std::vector<Leaf*> cards = level.GetLeafsMatrix()->GetLeafsList();
            std::map<LeafCharacters, std::vector<Leaf*>> byPicture;
            for (Leaf* card : cards) byPicture[card->Character()].push_back(card);

            if (oneMismatch && stage == 0) {
                Leaf* a = byPicture.begin()->second.front();
                Leaf* b = byPicture.rbegin()->second.front();
                Tap(*a);
                EXPECT_TRUE(Settle(level));
                Tap(*b);
                EXPECT_TRUE(Settle(level));
                EXPECT_FALSE(a->Up());
                EXPECT_FALSE(b->Up()) << "a mismatch turns both cards back";
                ++mismatches;
            }
            size_t before = level.CompletedCharacters().size();
            for (auto& [picture, pair] : byPicture) {
                for (size_t i = 0; i + 1 < pair.size(); i += 2) {
                    Tap(*pair[i]);
                    EXPECT_TRUE(Settle(level));
                    Tap(*pair[i + 1]);
                    EXPECT_TRUE(Settle(level));
                }
            }
            if (level.CurrentStage() == static_cast<int>(stage)) {
                EXPECT_EQ(level.CompletedCharacters().size() - before, cards.size() / 2);
            }
            host_.RunFor(0.1);
        }
        return mismatches;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

}  // namespace

// From the map, the child plays every difficulty of the memory game to its reward, tapping the difficulty
// and the play button and then the cards, with one mismatch per game; the tutorial comes only with the first
// game and is remembered, and each game goes back to the map.
TEST_F(MapScenario, PlayEveryMemoryDifficultyThroughTheTouchInput) {
    GiveFiveWatch giveFive(application);
    MemoryPlayer player(host);

    size_t rewards = 0;
    for (LevelDifficultyType difficulty :
         {LevelDifficultyType::Easy, LevelDifficultyType::Medium, LevelDifficultyType::Hard}) {
        SCOPED_TRACE(std::string(ToString(difficulty)));
        std::string scene = SceneOf(MiniGameNames::Memories);
        ASSERT_TRUE(StartGame(MiniGameNames::Memories));
        host.RunFor(0.5);
        auto* selector = MemoryPlayer::Selector();
        ASSERT_NE(selector, nullptr);
        EXPECT_TRUE(selector->GetGameObject().ActiveInHierarchy()) << "the difficulty choice comes first";
        MemoriesLevel* level = selector->LevelOf(difficulty);
        ASSERT_NE(level, nullptr);

        player.ChooseAndPlay(difficulty);
        EXPECT_FALSE(selector->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(player.PlayLevel(*level, true), 1);

        ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == rewards + 1; }, 10.0));
        ++rewards;
        EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Memories);
        ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::Memories));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_EQ(fakes.preferences->GetString("Memories_Learning_IsPlayed"), "true");
    }
    EXPECT_TRUE(ReportedDone(*fakes.events, "Memories"));
}

// Leaving the memory game while a found pair waits to vanish ends every wait of the scene quietly: nothing
// runs on the cards that went with it.
TEST_F(MapScenario, LeavingTheMemoryGameDuringAPairIsQuiet) {
    MemoryPlayer player(host);
    fakes.preferences->SetString("Memories_Learning_IsPlayed", "true");
    ASSERT_TRUE(StartGame(MiniGameNames::Memories));
    host.RunFor(0.5);
    MemoriesLevel* level = MemoryPlayer::Selector()->LevelOf(LevelDifficultyType::Easy);
    player.ChooseAndPlay(LevelDifficultyType::Easy);
    ASSERT_TRUE(player.WaitForBoard(*level));
    std::vector<Leaf*> cards = level->GetLeafsMatrix()->GetLeafsList();
    Leaf* first = cards[0];
    Leaf* match = nullptr;
    for (Leaf* card : cards) {
        if (card != first && card->Character() == first->Character()) match = card;
    }
    ASSERT_NE(match, nullptr);
    player.Tap(*first);
    ASSERT_TRUE(player.Settle(*level));
    player.Tap(*match);
    host.RunFor(0.5 + MemoriesLevel::PairDelay / 2);
    ASSERT_TRUE(level->OpeningNow());

    size_t errors = host.Logs().Count(engine::LogLevel::Error);
    // As the pause view's map button does: the loop ends, then the map.
    application.Resolve<MiniGameLoopActivity>().ActiveGameLoop(false);
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded("MemoriesMiniGame"); }, 10.0));
    host.RunFor(5.0);
    EXPECT_EQ(host.Logs().Count(engine::LogLevel::Error), errors);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}
