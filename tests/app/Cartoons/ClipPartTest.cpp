#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CartoonFakes.h"
#include "Cartoons/CartoonsParts/ClipRetry.h"
#include "Cartoons/CartoonsParts/PlayClipCartoonPart.h"
#include "UI/Views/IViewUnit.h"
#include "UI/Views/ViewService.h"
#include "app/VideoPlaying/FakeVideo.h"
#include "app/support/ClipServiceFakes.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

using namespace cartoon_testing;
using app::ClipNames;

namespace {

// A view that plays for `seconds` and then closes itself, as the no-connection view does when the child
// closes it.
class TimedView final : public app::IViewUnit {
public:
    explicit TimedView(app::ViewService*& views) : views_(views) {}
    double seconds = 0;
    app::ViewNames View() const override { return app::ViewNames::InternetConnection; }
    bool IsPlaying() const override { return playing_; }
    bool ViewOpened() const override { return playing_; }
    engine::Task<> Play(engine::CancellationToken token) override {
        playing_ = true;
        co_await engine::Delay(seconds, token);
        playing_ = false;
        views_->SetCurrentView(app::ViewNames::None);
    }
    engine::Task<> Stop() override { co_return; }

private:
    app::ViewService*& views_;
    bool playing_ = false;
};

class ClipPart : public ::testing::Test {
protected:
    ClipPart() : views(std::vector<app::IViewUnit*>{&view}), videoPlayer(references, presenter, language, {"/clips", "", ""}) {
        viewsRef = &views;
        pool.Init(players.Template());
        presenter.SetPresenters(&stack.first, &stack.second);
    }

    engine::TestHost host;
    Log log;
    FakeClips clips{log};
    testing_support::FakeInternet internet;
    app::ViewService* viewsRef = nullptr;
    TimedView view{viewsRef};
    app::ViewService views;
    testing_support::FakePlayerFactory players{host.GetRuntime()};
    testing_support::SurfaceStack stack;
    app::MediaPlayerPool pool;
    app::VideoPresenter presenter{pool};
    app::ClipReferencesContainer references;
    testing_support::FakeLanguage language;
    app::VideoPlayer videoPlayer;
    engine::CancellationTokenSource cancellation;

    std::shared_ptr<app::PlayClipCartoonPart> Part() {
        return std::make_shared<app::PlayClipCartoonPart>(videoPlayer, ClipNames::Fribi_1, clips, views, internet);
    }
    int Loads() const {
        int n = 0;
        for (auto& l : log) n += l.rfind("Load ", 0) == 0;
        return n;
    }
};

}  // namespace

// The foreground preparation of a clip that is not on the device: how often it asks for the download and
// how it ends, for each state of the network, the store and the views. Every case ends.
TEST_F(ClipPart, TheForegroundRetryEndsInEveryCase) {
    struct Case {
        const char* name;
        bool present, online, storeDelivers;
        double viewSeconds;     // a view up from the start for that long (0: none)
        bool staleLoading;      // the loading view's name left behind, nothing playing
        bool ready, cancelled;
        int fewestLoads, mostLoads;
    };
    const Case cases[] = {
        {"already on the device", true, true, true, 0, false, true, false, 0, 0},
        {"missing, online", false, true, true, 0, false, true, false, 1, 1},
        {"missing, offline, no view", false, false, false, 0, false, false, true, 2, 3},
        {"missing, offline, a view up for 5 s", false, false, false, 5, false, false, true, 5, 8},
        {"missing, offline, the loading view's name left", false, false, false, 0, true, false, true, 3, 5},
        {"online but the store never delivers", false, true, false, 0, true, false, true, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        clips.present.clear();
        if (c.present) clips.present.insert(ClipNames::Fribi_1);
        clips.online = c.storeDelivers;
        internet.online = c.online;
        views.SetCurrentView(c.staleLoading ? app::ViewNames::Loading : app::ViewNames::None);
        engine::Task<> showing;
        if (c.viewSeconds > 0) {
            view.seconds = c.viewSeconds;
            showing = views.PlayView(app::ViewNames::InternetConnection);
        }
        auto part = Part();
        auto preload = part->Preload(cancellation.Token(), false);
        ASSERT_TRUE(host.RunUntil([&] { return preload.IsCompleted(); }, 30.0));
        preload.GetResult();
        EXPECT_EQ(part->IsReadyToPlay(), c.ready);
        EXPECT_EQ(part->IsCancelled(), c.cancelled);
        EXPECT_GE(Loads(), c.fewestLoads);
        EXPECT_LE(Loads(), c.mostLoads);
        part->Stop();
        part->Clear();
        host.RunFrames(2);
    }
}

// In the background a missing clip is fetched once, quietly: no retry, not given up, not ready; and a
// prepared part prepares again without a second player.
TEST_F(ClipPart, TheBackgroundFetchesOnceAndAPreparedPartStaysAsItIs) {
    internet.online = false;
    clips.online = false;
    auto part = Part();
    auto background = part->Preload(cancellation.Token(), true);
    ASSERT_TRUE(host.RunUntil([&] { return background.IsCompleted(); }, 10.0));
    EXPECT_EQ(log, (Log{"BgLoad Fribi_1"}));
    EXPECT_FALSE(part->IsReadyToPlay());
    EXPECT_FALSE(part->IsCancelled());

    clips.present.insert(ClipNames::Fribi_1);
    auto first = part->Preload(cancellation.Token(), false);
    auto overlapping = part->Preload(cancellation.Token(), false);
    ASSERT_TRUE(host.RunUntil([&] { return first.IsCompleted() && overlapping.IsCompleted(); }, 10.0));
    auto again = part->Preload(cancellation.Token(), false);
    ASSERT_TRUE(host.RunUntil([&] { return again.IsCompleted(); }, 10.0));
    EXPECT_TRUE(part->IsReadyToPlay());
    EXPECT_EQ(players.Made(), 1u) << "one clip, on one player";
    EXPECT_EQ(players.Player(0)->opens, 1);
}

// A stored clip that gives no first picture is removed, fetched once more and opened again; when that
// fails as well the preparation gives up instead of waiting for ever.
TEST_F(ClipPart, AClipThatDoesNotOpenIsFetchedOnceMoreThenGivenUp) {
    clips.present.insert(ClipNames::Fribi_1);
    auto part = Part();
    auto preload = part->Preload(cancellation.Token(), false);
    ASSERT_NE(players.Player(0), nullptr);
    players.Player(0)->openFrames = 100000;
    players.Player(0)->framesToPicture = 100000;
    ASSERT_TRUE(host.RunUntil([&] { return preload.IsCompleted(); }, 30.0));
    preload.GetResult();
    EXPECT_TRUE(part->IsCancelled());
    EXPECT_FALSE(part->IsReadyToPlay());
    EXPECT_EQ(log, (Log{"Remove Fribi_1", "Load Fribi_1"}));
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "The clip Fribi_1 cannot be played; the cartoon stops"));
}

// The question's variant cuts the running batch short before each attempt and ends the same way: offline
// it gives up, and with a view up it waits for the view first.
TEST_F(ClipPart, TheQuestionsRetryCutsTheRunningBatchAndEnds) {
    const std::vector<ClipNames> answers{ClipNames::Interactive_WhoEatsRaspberries_1,
                                         ClipNames::Interactive_WhoEatsRaspberries_2,
                                         ClipNames::Interactive_WhoEatsRaspberries_3};
    app::ClipRetry retry(clips, views, internet);
    internet.online = false;
    clips.online = false;
    view.seconds = 4;
    auto showing = views.PlayView(app::ViewNames::InternetConnection);
    auto wait = retry.UntilDownloaded(answers, cancellation.Token(), true);
    host.RunFor(3.5);
    EXPECT_FALSE(wait.IsCompleted()) << "the view is up";
    ASSERT_TRUE(host.RunUntil([&] { return wait.IsCompleted(); }, 20.0));
    EXPECT_FALSE(wait.GetResult());
    EXPECT_GE(clips.cancels, 2);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "AWAIT1"));

    internet.online = true;
    clips.online = true;
    auto online = retry.UntilDownloaded(answers, cancellation.Token(), true);
    ASSERT_TRUE(host.RunUntil([&] { return online.IsCompleted(); }, 20.0));
    EXPECT_TRUE(online.GetResult());
}
