/*
 * Checks how the support mail link is built, first on fixed strings and then through the settings
 * view. The view test switches the language, opens Settings, presses the support button and
 * compares the one opened URL with a link composed from the same translated terms and device
 * facts. It then starts closing the view and follows the lock, the shrinking panels and the fade
 * in simulated time.
 */
#include "UI/Buttons/CloseViewButton.h"
#include "UI/Views/Settings/SettingsView.h"
#include "UI/Views/Settings/SupportMail.h"
#include "ViewsMoreFixture.h"

namespace app::testing {
namespace {

TEST(SupportMailTest, EncodesEverythingThatCouldReshapeTheMail) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Letters, digits and - _ . ~ pass through; the other characters here become % and two
    // upper-case hex digits for each UTF-8 byte, so Ї (U+0407) gives D0 and 87. An encoded &
    // inside a text can't start a new field of the link.
    for (const Case& c : {Case{"Plain-text_1.0~", "Plain-text_1.0~"}, Case{"a b", "a%20b"},
                          Case{"x&body=y?z#w", "x%26body%3Dy%3Fz%23w"}, Case{"line\nnext\r", "line%0Anext%0D"},
                          Case{"100%", "100%25"}, Case{"Ї", "%D0%87"}, Case{"+/:@", "%2B%2F%3A%40"}}) {
        EXPECT_EQ(SupportMail::PercentEncode(c.text), c.encoded) << c.text;
    }
    // WithDeviceFacts puts three line feeds after the text and one between the facts. The link's
    // own ? and & stay bare.
    EXPECT_EQ(SupportMail::Compose("a@b.org", "Hi there", SupportMail::WithDeviceFacts("Q?", "1.0", "PC", "Linux")),
              "mailto:a@b.org?subject=Hi%20there&body=Q%3F%0A%0A%0A1.0%0APC%0ALinux");
}

// The support button opens the support mail in the current language; closing the view locks every
// control on it for good, and the showing ends only when the backdrop has faded out.
TEST_F(ViewsMoreFixture, SettingsSendsTheSupportMailAndLocksEverythingWhileClosing) {
    language.ChangeLanguage(Language::UK);
    engine::Task<> request = Service().PlayView(ViewNames::Settings);
    SettingsView& view = WaitForView<SettingsView>();
    host.RunFor(0.6);
    EXPECT_NEAR(view.panels.front()->LocalScale().x, 1.0f, 1e-4f) << "the panel has grown in";

    Press(*view.supportButton);
    ASSERT_EQ(device.openedUrls.size(), 1u);
    EXPECT_EQ(device.openedUrls.front(),
              SupportMail::Compose(SupportAddress, localization.GetTerm("SupportHeader"),
                                   localization.GetTerm("SupportBody") + "\n\n\n1.2.3\nTest Model\nTest OS"));
    EXPECT_NE(localization.GetTerm("SupportHeader"), "SupportHeader") << "a translated subject";

    Tap(Find<CloseViewButton>(view, "Panel/Close"));
    EXPECT_TRUE(view.IsClosing());
    Press(*view.supportButton);
    Tap(Find<UIButton>(view, "Panel/Language"));
    Tap(Find<UIButton>(view, "Panel/RateUs"));
    EXPECT_EQ(device.openedUrls.size(), 1u) << "nothing on the view reacts while it closes";
    EXPECT_TRUE(view.onboardingButton->IsBlocked());
    EXPECT_EQ(Service().CurrentView(), ViewNames::Settings);
    host.RunFor(0.3);  // about 0.5 s into the close
    EXPECT_FALSE(request.IsCompleted()) << "the backdrop takes 0.7 s";
    EXPECT_EQ(view.panels.front()->LocalScale().x, 0.0f) << "the panels shrank in 0.3 s";
    // About 0.5 s plus 0.3 s is past the 0.7 s fade, so the request has completed.
    host.RunFor(0.3);
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(Service().CurrentView(), ViewNames::None);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"})) << "no other view was opened";
}

}  // namespace
}  // namespace app::testing
