#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Cartoons/CartoonsParts/Cartoon.h"
#include "CartoonFakes.h"
#include "UI/Views/ViewService.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"

using namespace cartoon_testing;
using app::Cartoon;

namespace {

class CartoonPlay : public ::testing::Test {
protected:
    engine::TestHost host;
    Log log;
    FakeClips clips{log};
    std::shared_ptr<FakeCurtain> curtain = std::make_shared<FakeCurtain>(log);
    app::ViewService views{std::vector<app::IViewUnit*>{}};
    std::vector<std::shared_ptr<FakePart>> parts;

    std::shared_ptr<Cartoon> Make(std::vector<std::string> names) {
        auto list = std::make_shared<app::CartoonParts>();
        for (auto& n : names) {
            parts.push_back(std::make_shared<FakePart>(log, n));
            parts.back()->curtain = curtain.get();
            list->push_back(parts.back());
        }
        return std::make_shared<Cartoon>(app::CartoonNames::FriboFull, list, clips, views, curtain);
    }
    // Runs until the part has started to play, then ends its play with `result`.
    void Finish(size_t i, bool result = true) {
        ASSERT_TRUE(host.RunUntil([&] { return Count(parts[i]->PartName() + " Play") == 1; }, 5));
        parts[i]->end.TrySetResult(result);
        host.RunFrames(1);
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    // The log from the first line that starts with `from`.
    Log From(const std::string& from) const {
        auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
        return Log(it, log.end());
    }
};

}  // namespace

// Each part: foreground preparation, the one before paused, muted before and after the part starts, the
// curtain opened only when a part left it closed, the play, then the next part prepared in the background.
TEST_F(CartoonPlay, PlaysPartsInOrderPreparingTheNextOneWhileOnePlays) {
    auto cartoon = Make({"A", "B", "C"});
    parts[1]->closesCurtain = true;
    views.SetCurrentView(app::ViewNames::Loading);
    auto play = cartoon->Play();
    EXPECT_EQ(views.CurrentView(), app::ViewNames::None) << "every play starts with no view recorded";
    for (size_t i = 0; i < parts.size(); ++i) Finish(i);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(play.GetResult());
    EXPECT_EQ(log, (Log{"A Preload", "A Play", "B bg-Preload",
                        "B Preload", "A Pause", "A Mute", "B Play", "A Mute", "C bg-Preload",
                        "C Preload", "B Pause", "B Mute", "Curtain out", "C Play", "B Mute",
                        "A Clear", "B Clear", "C Clear"}));
}

// While a download batch runs the loading view is asked for after a part's preparation starts and after a
// part has played, and the part waits for the batch to end before it plays.
TEST_F(CartoonPlay, WaitsForTheDownloadBatchWithTheLoadingView) {
    auto cartoon = Make({"A", "B"});
    clips.loading = true;
    auto play = cartoon->Play();
    host.RunFrames(10);
    EXPECT_EQ(log, (Log{"A Preload", "EnableLoadingScreen"})) << "A waits for the batch";
    clips.loading = false;
    ASSERT_TRUE(host.RunUntil([&] { return Count("A Play") == 1; }, 5));

    clips.loading = true;
    parts[0]->end.TrySetResult(true);
    host.RunFrames(10);
    EXPECT_EQ(From("B Preload"), (Log{"B Preload", "EnableLoadingScreen", "A Pause"}));
    EXPECT_EQ(Count("EnableLoadingScreen"), 3) << "after the play and after the next preparation started";
    EXPECT_EQ(Count("B Play"), 0);
    clips.loading = false;
    Finish(1);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(play.GetResult());
}

TEST_F(CartoonPlay, PauseAndResumeReachTheCurrentPartOnly) {
    auto cartoon = Make({"A", "B"});
    cartoon->Pause();
    cartoon->Resume();
    EXPECT_TRUE(log.empty()) << "nothing is current before the first part";
    auto play = cartoon->Play();
    ASSERT_TRUE(host.RunUntil([&] { return Count("A Play") == 1; }, 5));
    cartoon->Pause();
    cartoon->Resume();
    EXPECT_EQ(From("A Pause"), (Log{"A Pause", "A Resume"}));
    Finish(0);
    Finish(1);
}

// The two ways a part ends the cartoon: its play reports false, or its preparation gave up. The parts after
// it never play; every part is stopped once and cleared twice; the play ends normally, not played to its end.
TEST_F(CartoonPlay, APartThatReportsFalseOrGivesUpStopsTheCartoon) {
    for (bool gaveUp : {false, true}) {
        SCOPED_TRACE(gaveUp ? "preparation gave up" : "play reported false");
        log.clear();
        parts.clear();
        auto cartoon = Make({"A", "B", "C"});
        if (gaveUp) parts[1]->cancelsPreparation = true;
        auto play = cartoon->Play();
        Finish(0);
        if (!gaveUp) Finish(1, false);
        ASSERT_TRUE(host.RunUntil([&] { return play.IsCompleted(); }, 5));
        EXPECT_FALSE(play.GetResult());
        EXPECT_EQ(Count("C Play"), 0);
        EXPECT_EQ(Count("B Play"), gaveUp ? 0 : 1);
        for (auto& p : parts) {
            EXPECT_EQ(Count(p->PartName() + " Stop"), 1);
            EXPECT_EQ(Count(p->PartName() + " Clear"), 2);
        }
        EXPECT_EQ(Count("DisableLoading"), 1);
    }
}

// A stop from outside: while the play waits on its token (a preparation, the ready wait, a clip or question
// playing) the play ends with OperationCanceled and clears nothing more; during a mini-game, which does not
// listen to the token, the part's play ends normally and the cartoon clears and reports false.
TEST_F(CartoonPlay, AStopEndsThePlayInEachPhase) {
    enum Phase { Preparing, WaitingForReady, PlayingOnToken, PlayingAGame };
    for (Phase phase : {Preparing, WaitingForReady, PlayingOnToken, PlayingAGame}) {
        SCOPED_TRACE(phase);
        log.clear();
        parts.clear();
        auto cartoon = Make({"A", "B"});
        parts[0]->preloadFrames = phase == Preparing ? 100 : 1;
        parts[0]->playListensToToken = phase != PlayingAGame;
        parts[0]->becomesReady = phase != WaitingForReady;
        auto play = cartoon->Play();
        if (phase == WaitingForReady) {
            host.RunFrames(5);
            ASSERT_EQ(Count("A Play"), 0);
        } else if (phase != Preparing) {
            ASSERT_TRUE(host.RunUntil([&] { return Count("A Play") == 1; }, 5));
        } else {
            host.RunFrames(2);
        }
        cartoon->Stop();
        EXPECT_EQ(Count("A Stop"), 1);
        EXPECT_EQ(Count("B Stop"), 1);
        if (phase == PlayingAGame) {
            EXPECT_FALSE(play.IsCompleted()) << "the game goes on until it hands back";
            parts[0]->end.TrySetResult(true);
        }
        host.RunFrames(2);
        ASSERT_TRUE(play.IsCompleted());
        if (phase == PlayingAGame) {
            EXPECT_FALSE(play.GetResult());
            EXPECT_EQ(Count("A Clear"), 2);
            EXPECT_EQ(Count("B Play"), 0);
        } else {
            EXPECT_THROW(play.GetResult(), engine::OperationCanceled);
            EXPECT_EQ(Count("A Clear"), 1) << "only the stop's own clear";
        }
    }
}

TEST_F(CartoonPlay, AnEmptyCartoonCompletesAtOnce) {
    auto cartoon = Make({});
    auto play = cartoon->Play();
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(play.GetResult());
}
