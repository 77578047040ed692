/*
 * Opens the language view and taps its check boxes in turn. After each tap it compares the
 * service's current language, the stored preference and the marked boxes, and at the end the list
 * of announcements. The view must stay open throughout.
 */
#include "Services/Language/LanguageService.h"
#include "UI/Views/Language/LanguageView.h"
#include "ViewsMoreFixture.h"

namespace app::testing {
namespace {

// A choice switches, stores and announces the language, the current one included, and leaves exactly the
// current language's box marked; the view stays open throughout.
TEST_F(ViewsMoreFixture, LanguageViewSwitchesTheLanguageAndMarksOnlyTheCurrentOne) {
    std::vector<Language> announced;
    auto changed = language.OnLanguageChanged.Subscribe([&](Language l) { announced.push_back(l); });
    engine::Task<> request = Service().PlayView(ViewNames::Language);
    LanguageView& view = WaitForView<LanguageView>();
    ASSERT_EQ(view.languageCheckBoxes.size(), 3u);

    // Collects all selected boxes instead of stopping at the first, so two marked boxes fail the
    // comparison just as none would. It also checks that each box shows exactly one of its two
    // icons, the one matching its selection.
    auto marked = [&] {
        std::vector<Language> out;
        for (LanguageCheckBox* box : view.languageCheckBoxes) {
            EXPECT_EQ(box->activeIcon->ActiveSelf(), box->Selected());
            EXPECT_NE(box->activeIcon->ActiveSelf(), box->inactiveIcon->ActiveSelf());
            if (box->Selected()) out.push_back(box->GetLanguage());
        }
        return out;
    };
    EXPECT_EQ(marked(), std::vector<Language>{Language::EN});

    // UK comes twice to cover choosing the current language again, and EN at the end returns to
    // the starting one.
    for (Language choice : {Language::UK, Language::UK, Language::ES, Language::EN}) {
        SCOPED_TRACE(std::string(ToString(choice)));
        Tap(Find<LanguageCheckBox>(view, "Panel/CheckBox" + std::string(ToString(choice))));
        EXPECT_EQ(language.CurrentLanguage(), choice);
        // The preference holds the enum's number as text, so renumbering the languages would
        // change what stored settings mean.
        EXPECT_EQ(preferences.GetString(LanguageService::CurrentLanguageSettingsKey),
                  std::to_string(static_cast<int>(choice)));
        EXPECT_EQ(marked(), std::vector<Language>{choice});
    }
    EXPECT_EQ(announced, (std::vector<Language>{Language::UK, Language::UK, Language::ES, Language::EN}));
    EXPECT_FALSE(request.IsCompleted());
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
}

}  // namespace
}  // namespace app::testing
