/*
 * Checks how the language service picks, stores and applies a language. Construction reads the
 * country table, Initialize settles the language from the stored choice or else from the device's
 * region, and ChangeLanguage replaces it. Tests prepare the store, region and table first, then
 * make a service and compare its current language with what was written to the store and passed to
 * localization.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Fakes/FakePlatform.h"
#include "Services/Language/LanguageService.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// Each entry stands for one path: a plain match, an unknown name ahead of known ones, only unknown
// names, an empty list, and a name in upper case.
const char* Mapping = R"({"countries":[
    {"countryName":"Ukraine","countryCode":"UA","languages":["uk"]},
    {"countryName":"Mixed","countryCode":"XX","languages":["Klingon","es","uk"]},
    {"countryName":"Nothing known","countryCode":"NK","languages":["Klingon"]},
    {"countryName":"Empty","countryCode":"EM","languages":[]},
    {"countryName":"Spain","countryCode":"ES","languages":["ES"]}]})";

struct LanguageFixture : ::testing::Test {
    engine::TestHost host;
    MemoryPreferenceStore store;
    PreferencesSaveLoadService saves{store};
    FakeTextResources resources;
    FakeDevice device;
    FakeLocalization localization;

    // The table has to be in place before Make, because the service reads it in its constructor.
    LanguageFixture() { resources.texts["CountryLanguageMapping"] = Mapping; }

    // Each call builds a new service over the same store, which is how a test plays a restart of
    // the app.
    LanguageService Make() { return LanguageService(saves, resources, device, localization); }
};

}  // namespace

TEST_F(LanguageFixture, FirstStartChoosesByRegion) {
    struct Case {
        std::string region;
        std::optional<std::string> stored;  // the key's text before the start; none: missing
        Language expected;
    };
    // Stored numbers are the enum's values: 2 is Spanish and 0 is English. A stored value that
    // can't be used leads to English and not to the region, so UA with 7 does not give Ukrainian.
    std::vector<Case> cases = {
        {"UA", std::nullopt, Language::UK},
        {"ua", std::nullopt, Language::UK},      // the region code's case is ignored
        {"XX", std::nullopt, Language::ES},      // first name that is a language
        {"ES", std::nullopt, Language::ES},      // language names' case is ignored
        {"NK", std::nullopt, Language::EN},      // no known language in the entry
        {"EM", std::nullopt, Language::EN},
        {"DE", std::nullopt, Language::EN},      // no entry
        {"", std::nullopt, Language::EN},
        {"UA", "2", Language::ES},               // a stored choice wins over the region
        {"ES", "0", Language::EN},
        {"UA", "7", Language::EN},               // out of range: the default, with a warning
        {"UA", "garbage", Language::EN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region + " / " + c.stored.value_or("missing"));
        // Assigns a fresh state to the same object and doesn't create another store, since saves
        // was built on this one.
        store = MemoryPreferenceStore();
        if (c.stored) store.SetString(LanguageService::CurrentLanguageSettingsKey, *c.stored);
        device.region = c.region;
        localization.applied.clear();
        auto service = Make();
        int raised = 0;
        auto sub = service.OnLanguageChanged.Subscribe([&](Language) { ++raised; });
        service.Initialize();
        EXPECT_EQ(service.CurrentLanguage(), c.expected);
        // The result is written back even when it was a fallback: the stored text garbage ends up
        // as 0.
        EXPECT_EQ(store.GetString(LanguageService::CurrentLanguageSettingsKey),
                  std::to_string(static_cast<int>(c.expected)));
        EXPECT_EQ(localization.applied, (std::vector<std::string>{LanguageService::LanguageCode(c.expected)}));
        // Initialize applies the language without raising the change event, even on a first start.
        EXPECT_EQ(raised, 0);
    }
}

TEST_F(LanguageFixture, ChangedLanguageIsKeptAcrossRestartsWhateverTheRegion) {
    device.region = "UA";
    {
        auto service = Make();
        service.Initialize();
        service.ChangeLanguage(Language::ES);
    }
    device.region = "DE";
    auto next = Make();
    next.Initialize();
    EXPECT_EQ(next.CurrentLanguage(), Language::ES);
}

TEST_F(LanguageFixture, ChangeToTheSameLanguageStillStoresAppliesAndRaises) {
    auto service = Make();
    service.Initialize();
    // Written behind the service's back, so the 0 found later proves that ChangeLanguage stored
    // the value even though the language was the same.
    store.SetString(LanguageService::CurrentLanguageSettingsKey, "1");
    localization.applied.clear();
    std::vector<Language> raised;
    auto sub = service.OnLanguageChanged.Subscribe([&](Language l) { raised.push_back(l); });
    service.ChangeLanguage(Language::EN);
    EXPECT_EQ(store.GetString(LanguageService::CurrentLanguageSettingsKey), "0");
    EXPECT_EQ(localization.applied, (std::vector<std::string>{"en"}));
    EXPECT_EQ(raised, (std::vector<Language>{Language::EN}));
}

TEST_F(LanguageFixture, MissingOrBrokenTableMapsEveryRegionToEnglish) {
    device.region = "UA";
    resources.texts.clear();
    auto missing = Make();
    // The error is logged by construction alone; Initialize has not been called.
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "Mapping JSON file not found in Resources."));
    EXPECT_EQ(missing.GetLanguageByRegion("UA"), Language::EN);
    // The broken forms go from the outside in: empty text, an array in place of the object, a
    // number in place of the list, then entries that are not objects or whose code is not text.
    // None of them may throw.
    for (const char* text : {"", "[]", R"({"countries":5})", R"({"countries":[5,{"countryCode":3}]})"}) {
        resources.texts["CountryLanguageMapping"] = text;
        EXPECT_EQ(Make().GetLanguageByRegion("UA"), Language::EN) << text;
    }
}

TEST(LanguageCodes, AreTheLowerCaseNames) {
    EXPECT_EQ(LanguageService::LanguageCode(Language::EN), "en");
    EXPECT_EQ(LanguageService::LanguageCode(Language::UK), "uk");
    EXPECT_EQ(LanguageService::LanguageCode(Language::ES), "es");
}
