#include "UI/Views/RateUs/RateUsView.h"
#include "ViewsMoreFixture.h"

namespace app::testing {
namespace {

// "Rate now" opens the store page of the app's own identifier and then closes the view; "not now" only
// closes it.
TEST_F(ViewsMoreFixture, RateUsOpensTheStorePageOnlyOnYes) {
    struct Case {
        const char* button;
        std::vector<std::string> opened;
    };
    device.applicationIdentifier = "org.example.kids";
    for (const Case& c : {Case{"Panel/No", {}}, Case{"Panel/Yes", {"market://details?id=org.example.kids"}}}) {
        SCOPED_TRACE(c.button);
        device.openedUrls.clear();
        events.clear();
        engine::Task<> request = Service().PlayView(ViewNames::RateUs);
        RateUsView& view = WaitForView<RateUsView>();
        Tap(Find<UIButton>(view, c.button));
        EXPECT_TRUE(request.IsCompleted());
        EXPECT_EQ(device.openedUrls, c.opened);
        EXPECT_EQ(Service().CurrentView(), ViewNames::None);
        EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
        host.RunFrames(1);
        EXPECT_TRUE(LiveViews<RateUsView>().empty());
    }
}

}  // namespace
}  // namespace app::testing
