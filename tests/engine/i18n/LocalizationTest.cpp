/*
 * Loads small language tables from a temporary folder and checks lookup, switching and logging.
 * Each test starts with freshly written files, and a LogCapture collects the messages that bad or
 * absent entries cause.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

namespace fs = std::filesystem;

namespace {

// The three tables differ on purpose: English is complete, Ukrainian lacks "close", and Spanish
// has a number where its text should be. The process id in the folder name keeps parallel runs
// apart.
class Tables : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("berryland-i18n-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "en.json") << R"({"play": "Play", "close": "Close"})";
        std::ofstream(dir_ / "uk.json") << R"({"play": "Грати"})";
        std::ofstream(dir_ / "es.json") << R"({"play": "Jugar", "close": 7})";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST_F(Tables, SwitchingLanguageSwitchesTheTableAndRaisesTheEventOnlyOnChange) {
    engine::LogCapture logs;
    engine::Localization loc(dir_);
    std::vector<std::string> changes;
    auto sub = loc.LanguageChanged.Subscribe([&](const std::string& code) {
        changes.push_back(code + ":" + loc.GetTerm("play"));  // the new table is in place when it is raised
    });
    loc.SetLanguage("en");
    EXPECT_EQ(loc.GetTerm("close"), "Close");
    loc.SetLanguage("uk");
    loc.SetLanguage("uk");
    EXPECT_EQ(loc.CurrentLanguage(), "uk");
    // The repeated switch to "uk" raised nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"en:Play", "uk:Грати"}));
    // Codes are matched by exact case, and a rejected one leaves the current language in place.
    EXPECT_THROW(loc.SetLanguage("UK"), std::invalid_argument);
    EXPECT_THROW(loc.SetLanguage("de"), std::invalid_argument);
    EXPECT_EQ(loc.CurrentLanguage(), "uk");
}

TEST_F(Tables, MissingTermShowsTheKeyAndWarnsOncePerLanguage) {
    engine::LogCapture logs;
    engine::Localization loc(dir_);
    loc.SetLanguage("uk");
    EXPECT_EQ(loc.GetTerm("close"), "close");
    EXPECT_EQ(loc.GetTerm("close"), "close");
    // The second lookup of the same key stays silent.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u);
    loc.SetLanguage("es");  // a term that is not a text counts as missing
    EXPECT_EQ(loc.GetTerm("close"), "close");
    // The count goes on from the one above: a new language lets the same key warn again.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "close"));
}

TEST_F(Tables, MissingTableIsAnErrorAndAnEmptyTable) {
    engine::LogCapture logs;
    // Removed before the Localization is built, so the table is absent from the start.
    fs::remove(dir_ / "es.json");
    engine::Localization loc(dir_);
    loc.SetLanguage("es");
    // The switch still happens without a table, and lookups then give back their keys.
    EXPECT_EQ(loc.CurrentLanguage(), "es");
    EXPECT_FALSE(loc.HasTerm("play"));
    EXPECT_EQ(loc.GetTerm("play"), "play");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "es.json"));
}
