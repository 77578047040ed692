/*
 * Covers the loading view and the no-connection view from a download's events, through the openers
 * that listen for them, to the label, bar and button on screen. A fake loader takes the place of
 * real downloads: a test sets its flag, raises its events and counts the restarts. The flag is set
 * before the start is raised, because the loading view shows only while a download is running.
 * Frames then carry reports to the view and let it close.
 */
#include <cmath>
#include <limits>
#include <thread>

#include "FakeClipsDownloads.h"
#include "Services/InternetConnection/InternetConnectionService.h"
#include "UI/Views/InternetConnection/InternetConnectionView.h"
#include "UI/Views/InternetConnection/InternetConnectionViewInject.h"
#include "UI/Views/InternetConnection/InternetConnectionViewOpener.h"
#include "UI/Views/Loading/LoadingView.h"
#include "UI/Views/Loading/LoadingViewInject.h"
#include "UI/Views/Loading/LoadingViewOpener.h"
#include "ViewsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"

namespace app::testing {
namespace {

TEST(LoadingViewTextTest, ShowsTheWholePercentClampedAndZeroForNoNumber) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float percent;
        const char* text;
    };
    // Fractions are cut, not rounded, so 99.99 still reads 99 and the full text waits for a real
    // 100. Finite values are clamped to 0 and 100, but infinity counts as no number and gives 0,
    // not 100.
    for (Case c : {Case{std::nanf(""), "0/100%"}, Case{inf, "0/100%"}, Case{-inf, "0/100%"}, Case{-5, "0/100%"},
                   Case{42.9f, "42/100%"}, Case{99.99f, "99/100%"}, Case{100, "100/100%"}, Case{150, "100/100%"}}) {
        EXPECT_EQ(LoadingView::ProgressText(c.percent), c.text) << c.percent;
    }
    // Progress of 5 out of 0 has no meaningful share, and the text must still be a plain zero.
    EXPECT_EQ(LoadingView::ProgressText(DownloadingProgress{5, 0}.Percent()), "0/100%") << "no total size";
}

struct LoadingViewsFixture : ViewsFixture {
    FakeClipsDownloads clips;

    LoadingViewsFixture() {
        // The fake and the bindings come before the openers are resolved, and the openers are
        // initialized last, once the templates they need are registered.
        container.BindInstance<IClipsDownloads>(clips);
        container.BindInterfacesAndSelf<InternetConnectionService>();
        LoadingViewInject::BindLoadingView(container);
        InternetConnectionViewInject::BindInternetConnectionView(container);
        LoadingViewInject::RegisterTemplate(Catalog());
        InternetConnectionViewInject::RegisterTemplate(Catalog());
        Service();
        container.Resolve<LoadingViewOpener>().Initialize();
        container.Resolve<InternetConnectionViewOpener>().Initialize();
    }
};

TEST_F(LoadingViewsFixture, FollowsTheDownloadAndGoesAShortWhileAfterIt) {
    clips.loading = true;
    clips.started.Raise();
    LoadingView& view = WaitForView<LoadingView>();
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_FALSE(Service().OpenedViewsIsExist()) << "the loading view never counts as playing";

    // Reports from the download's thread reach the view only in the frame loop.
    std::thread worker([this] {
        clips.progress.Raise(DownloadingProgress{10, 100});
        clips.progress.Raise(DownloadingProgress{425, 1000});
    });
    worker.join();
    // The worker has been joined, so both reports have been raised by now. The unchanged text
    // shows that they wait for a frame and are not merely late.
    EXPECT_EQ(view.progressText->Text(), "0/100%");
    host.RunFrames(1);
    // The later report wins: 425 of 1000 is 42.5 percent, which the text cuts to 42 while the bar
    // keeps 0.425.
    EXPECT_EQ(view.progressText->Text(), "42/100%");
    EXPECT_FLOAT_EQ(view.progressBar->FillAmount(), 0.425f);

    clips.loading = false;
    // The two waits lie on either side of the 0.4 s: the view is still there after 0.3 s and gone
    // after 0.5 s.
    host.RunFor(0.3);
    EXPECT_NE(LiveView<LoadingView>(), nullptr) << "stays 0.4 s after the download";
    host.RunFor(0.2);
    EXPECT_EQ(LiveView<LoadingView>(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(clips.progress.HandlerCount(), 0u);
    EXPECT_EQ(Service().CurrentView(), ViewNames::Loading) << "the loading view never closes itself";
}

TEST_F(LoadingViewsFixture, ADownloadThatEndedBeforeTheViewShowsNone) {
    clips.loading = true;
    clips.started.Raise();
    // The flag falls before any frame has run, so no view is left to see, yet the opened event
    // still gets its closed one.
    clips.loading = false;
    host.RunFor(0.5);
    EXPECT_TRUE(LiveViews<LoadingView>().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(LoadingViewsFixture, TheProgressHandlerEndsWithTheView) {
    clips.loading = true;
    clips.started.Raise();
    LoadingView& view = WaitForView<LoadingView>();
    // No frame runs between this report and the destruction, so the report may still be waiting
    // when its view goes.
    clips.progress.Raise(DownloadingProgress{1, 2});
    view.GetGameObject().Destroy();  // its scene went while the download goes on
    host.RunFrames(2);
    EXPECT_EQ(clips.progress.HandlerCount(), 0u);
    // Raised after the handler has gone, so it must neither reach the destroyed view nor add an
    // event.
    clips.progress.Raise(DownloadingProgress{2, 2});
    host.RunFor(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(LoadingViewsFixture, TwoStartsShowTwoViewsThatBothFollowTheProgress) {
    clips.loading = true;
    clips.started.Raise();
    // This frame lets the first showing get under way before the second start arrives.
    host.RunFrames(1);
    clips.started.Raise();
    ASSERT_TRUE(host.RunUntil([this] { return LiveViews<LoadingView>().size() == 2; }, 1.0));
    // 3 of 4 is 75 percent, and each of the two views has to show it.
    clips.progress.Raise(DownloadingProgress{3, 4});
    host.RunFrames(1);
    for (LoadingView* v : LiveViews<LoadingView>()) EXPECT_EQ(v->progressText->Text(), "75/100%");
    clips.loading = false;
    host.RunFor(0.5);
    EXPECT_TRUE(LiveViews<LoadingView>().empty());
}

TEST_F(LoadingViewsFixture, TryAgainClosesAndRestartsTheDownloadsOnlyWithANetwork) {
    device.reachable = false;
    clips.failed.Raise();
    InternetConnectionView& view = WaitForView<InternetConnectionView>();
    clips.failed.Raise();  // dropped while the view is current
    host.RunFor(0.3);
    EXPECT_EQ(LiveViews<InternetConnectionView>().size(), 1u);

    // Without a network the tap changes nothing: the same view stays and no download is asked for.
    Tap(*view.tryAgainButton);
    EXPECT_EQ(LiveView<InternetConnectionView>(), &view);
    EXPECT_EQ(clips.loadAllCalls, 0);

    // Only the network differs from the first tap; view and button are the same.
    device.reachable = true;
    Tap(*view.tryAgainButton);
    EXPECT_EQ(clips.loadAllCalls, 1);
    EXPECT_EQ(LiveView<InternetConnectionView>(), nullptr);
    EXPECT_EQ(Service().CurrentView(), ViewNames::None);
    // A single pair, so the second failure raised no events either.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

}  // namespace
}  // namespace app::testing
