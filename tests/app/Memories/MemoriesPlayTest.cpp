#include <gtest/gtest.h>

#include <algorithm>

#include "MemoriesFixture.h"
#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "UI/Buttons/UIButton.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::testing;
using C = LeafCharacters;

namespace {

size_t Count(const Journal& journal, const std::string& entry) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace

// The tap rules on one board: cards are blocked while they are shown, a tap on a face-up card or during an
// evaluation is dropped, a mismatch turns both back at once (the child may tap again straight away), a pair
// is counted with the success sound, and the last pair ends the stage: the board goes on the next frame and
// the next one is laid at once.
TEST_F(MemoriesFixture, TapsAreJudgedOneAtATime) {
    auto& level = MakeLevel("LevelEasy", 2, 2, {{C::Frog, C::Fish}, {C::Bear, C::Bee}});
    bool done = false;
    auto play = [&]() -> engine::Task<> {
        co_await level.Play();
        done = true;
    };
    play().Forget();
    ASSERT_TRUE(level.GetLeafsMatrix());
    host.RunFor(1.0);
    level.GetLeafsMatrix()->ForEach([](Leaf& leaf) { EXPECT_TRUE(leaf.Block()) << "shown to remember"; });
    EXPECT_FALSE(level.InOpenPlay());
    host.RunFor(2.1);
    ASSERT_TRUE(level.InOpenPlay());
    level.GetLeafsMatrix()->ForEach([](Leaf& leaf) {
        EXPECT_FALSE(leaf.Block());
        EXPECT_FALSE(leaf.Up());
    });

    Leaf* frog1 = CardsOf(level, C::Frog)[0];
    Leaf* frog2 = CardsOf(level, C::Frog)[1];
    Leaf* fish1 = CardsOf(level, C::Fish)[0];
    Leaf* fish2 = CardsOf(level, C::Fish)[1];

    Tap(level, *frog1);
    Tap(level, *fish1);  // while the first is judged: dropped
    EXPECT_FALSE(fish1->Up());
    host.RunFor(0.6);
    EXPECT_TRUE(frog1->Up());
    Tap(level, *frog1);  // face up: nothing
    EXPECT_FALSE(level.OpeningNow());

    Tap(level, *fish1);
    host.RunFor(0.5 + MemoriesLevel::MismatchDelay + 0.05);
    EXPECT_FALSE(frog1->Up());
    EXPECT_FALSE(fish1->Up());
    EXPECT_EQ(SoundCount("SmallWin"), 0u) << "a mismatch is quiet";
    Tap(level, *fish1);  // again at once, while it still turns back
    EXPECT_TRUE(level.OpeningNow());
    host.RunFor(0.6);
    Tap(level, *fish2);
    host.RunFor(0.5 + MemoriesLevel::PairDelay + 0.05);
    EXPECT_EQ(level.CompletedCharacters(), std::vector<C>{C::Fish});
    EXPECT_EQ(SoundCount("SmallWin"), 1u);
    EXPECT_EQ(SoundCount("Click"), 4u) << "one per judged tap";

    Tap(level, *frog1);
    host.RunFor(0.6);
    Tap(level, *frog2);
    host.RunFor(0.5 + MemoriesLevel::PairDelay);
    host.RunFrames(1);
    ASSERT_TRUE(level.IsCompleted() || level.CurrentStage() == 1);
    host.RunFrames(2);
    EXPECT_EQ(level.CurrentStage(), 1) << "the next board comes at once";
    EXPECT_TRUE(CardsOf(level, C::Bear).size() == 2);
    EXPECT_FALSE(done);
    host.RunFrames(1);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 4u) << "the first board has gone";

    host.RunFor(3.1);
    for (C picture : {C::Bear, C::Bee}) {
        auto cards = CardsOf(level, picture);
        Tap(level, *cards[0]);
        host.RunFor(0.6);
        Tap(level, *cards[1]);
        host.RunFor(0.5 + MemoriesLevel::PairDelay + 0.05);
    }
    host.RunFrames(2);
    EXPECT_TRUE(done) << "the level ends after its last board";
}

// A picture listed twice lies on four cards: any two of them pair, and both pairs are needed.
TEST_F(MemoriesFixture, APictureListedTwicePairsAnyTwoOfItsCards) {
    auto& level = MakeLevel("LevelFrogs", 2, 2, {{C::Frog, C::Frog}});
    level.Play().Forget();
    host.RunFor(3.1);
    auto frogs = CardsOf(level, C::Frog);
    ASSERT_EQ(frogs.size(), 4u);
    Tap(level, *frogs[0]);
    host.RunFor(0.6);
    Tap(level, *frogs[3]);
    host.RunFor(1.2);
    EXPECT_EQ(level.CompletedCharacters().size(), 1u);
    EXPECT_FALSE(level.IsCompleted());
    Tap(level, *frogs[2]);
    host.RunFor(0.6);
    Tap(level, *frogs[1]);
    host.RunFor(1.2);
    EXPECT_TRUE(level.IsCompleted() || !level.GetLeafsMatrix());
}

// The child may ask for a level twice (both play controls, or two quick taps): one level is played and the
// game finishes once.
TEST_F(MemoriesFixture, ASecondLevelStartIsIgnored) {
    auto& easy = MakeLevel("LevelEasy", 2, 2, {{C::Frog, C::Fish}});
    auto& hard = MakeLevel("LevelHard", 2, 3, {{C::Bear, C::Bee, C::Wolf}});
    selector.levels = {{LevelDifficultyType::Easy, &easy}, {LevelDifficultyType::Hard, &hard}};
    auto game = MakeLifeCycle();
    game->Initialize();
    selector.OnLevelSelected.Raise(easy);
    selector.OnLevelSelected.Raise(easy);
    selector.OnLevelSelected.Raise(hard);
    EXPECT_EQ(game->CurrentLevel(), &easy);
    EXPECT_FALSE(hard.GetLeafsMatrix()) << "no second board";
    EXPECT_EQ(parent.GetTransform().ChildCount(), 4u);

    host.RunFor(3.1);
    for (C picture : {C::Frog, C::Fish}) {
        auto cards = CardsOf(easy, picture);
        Tap(easy, *cards[0]);
        host.RunFor(0.6);
        Tap(easy, *cards[1]);
        host.RunFor(1.2);
    }
    host.RunFor(2.0);
    EXPECT_EQ(Count(journal, "give five Memories"), 1u);
    EXPECT_EQ(Count(journal, "done Memories"), 1u);
}

// In loop play after the first game the selector is skipped and the first level is played.
TEST_F(MemoriesFixture, LoopPlaySkipsTheChoice) {
    auto& first = MakeLevel("LevelEasy", 2, 2, {{C::Frog, C::Fish}});
    auto& second = MakeLevel("LevelHard", 2, 3, {{C::Bear, C::Bee, C::Wolf}});
    selector.levels = {{LevelDifficultyType::Easy, &first}, {LevelDifficultyType::Hard, &second}};
    loop.loopActive = true;
    loop.finishedCount = 1;
    auto game = MakeLifeCycle();
    game->Initialize();
    EXPECT_EQ(game->CurrentLevel(), &first);
    EXPECT_FALSE(selector.GetGameObject().ActiveSelf());
}

// Level data that cannot be played is logged and the game does not start: no report, no board, no selector.
TEST_F(MemoriesFixture, UnplayableLevelDataKeepsTheGameFromStarting) {
    auto& broken = MakeLevel("LevelEasy", 2, 3, {{C::Frog, C::Fish}});
    selector.levels = {{LevelDifficultyType::Easy, &broken}};
    auto game = MakeLifeCycle();
    game->Initialize();
    selector.OnLevelSelected.Raise(broken);
    host.RunFor(1.0);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "the game does not start"));
    EXPECT_EQ(Count(journal, "open Memories"), 0u);
    EXPECT_FALSE(broken.GetLeafsMatrix());
    EXPECT_FALSE(selector.GetGameObject().ActiveSelf());
}

// A chosen difficulty shows only its own board picture; playing asks for its level, and a difficulty without
// a level asks for nothing, from the view's play button and from the selector's own.
TEST_F(MemoriesFixture, TheChoiceShowsItsBoardAndAsksOnlyForLevelsThatExist) {
    auto& easy = MakeLevel("LevelEasy", 2, 2, {{C::Frog, C::Fish}});
    auto& viewObject = scene.CreateObject("LevelSelectorView");
    auto& view = viewObject.AddComponent<LevelSelectorView>();
    auto& own = scene.CreateObject("OwnPlayButton").AddComponent<UIButton>();
    auto& selectorObject = scene.CreateObject("Selector");
    selectorObject.SetActive(false);
    auto& chooser = selectorObject.AddComponent<MemoriesLevelSelector>();
    chooser.view = &view;
    chooser.playButton = &own;
    chooser.levels = {{LevelDifficultyType::Easy, &easy}};
    std::vector<engine::GameObject*> pictures;
    for (LevelDifficultyType d : AllValues<LevelDifficultyType>()) {
        pictures.push_back(&scene.CreateObject("LevelView" + std::string(ToString(d))));
        chooser.levelViews.emplace_back(d, pictures.back());
    }
    selectorObject.SetActive(true);
    host.RunFrames(1);
    std::vector<MemoriesLevel*> asked;
    auto sub = chooser.OnLevelSelected.Subscribe([&](MemoriesLevel& level) { asked.push_back(&level); });

    view.OnLevelSelected.Raise(LevelDifficultyType::Hard);
    EXPECT_FALSE(pictures[0]->ActiveSelf());
    EXPECT_FALSE(pictures[1]->ActiveSelf());
    EXPECT_TRUE(pictures[2]->ActiveSelf());
    view.OnPlayClicked.Raise(LevelDifficultyType::Hard);
    own.OnClicked.Raise();
    EXPECT_TRUE(asked.empty()) << "Hard has no level";

    view.OnLevelSelected.Raise(LevelDifficultyType::Easy);
    EXPECT_TRUE(pictures[0]->ActiveSelf());
    EXPECT_FALSE(pictures[2]->ActiveSelf());
    own.OnClicked.Raise();
    view.OnPlayClicked.Raise(LevelDifficultyType::Easy);
    EXPECT_EQ(asked, (std::vector<MemoriesLevel*>{&easy, &easy}));
}
