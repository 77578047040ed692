/*
 * Feeds throwaway JSON files and flag lists to Settings and checks either the parsed fields or the
 * text of the SettingsError that comes back. Settings::Load takes a path plus flags and lays the
 * flags over what it read, while the bad-flag test skips the file and calls ApplyFlags on a
 * default Settings. Both rejection tests are tables whose rows pair an input with a word the
 * message must contain. The last test calls the address check directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/settings/EmailAddress.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsError.h"

using engine::Settings;
using engine::SettingsError;

namespace {

std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    // Built on the first call and destroyed at normal process exit, so the tests share one folder
    // that is removed after the last of them. The process id in its name keeps test binaries
    // running side by side out of each other's files.
    static const struct Folder {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("berryland-settings-" + std::to_string(::getpid()));
        ~Folder() { std::filesystem::remove_all(dir); }
    } folder;
    std::filesystem::create_directories(folder.dir);
    auto path = folder.dir / name;
    // The temporary stream is flushed and closed at the end of this statement, so the text is on
    // disk before a caller opens the path. Opening also truncates, which lets one name such as
    // bad.json be reused from row to row.
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(Settings, FlagsAreParsedOverTheFile) {
    auto file = WriteFile("a.json", R"({"bucket": "https://files.example.org/b", "region": "ua", "frames": 5,
                                        "supportEmail": "help@example.org", "eventCollector": "http://127.0.0.1:9/e"})");
    // Frames is 5 in the file and 10 here, and 10 must win. Region is given only in the file, as
    // "ua", and is expected back in upper case.
    Settings s = Settings::Load(file, {"--window", "800x600", "--frames", "10", "--offline", "--headless",
                                       "--language", "uk", "--data-dir", "/tmp/d", "--attribution-key", "ABC123"});
    EXPECT_EQ(s.windowWidth, 800);
    EXPECT_EQ(s.windowHeight, 600);
    EXPECT_EQ(s.frames, 10);
    EXPECT_TRUE(s.offline);
    EXPECT_TRUE(s.headless);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.language, "uk");
    EXPECT_EQ(s.region, "UA");
    EXPECT_EQ(s.dataDir, "/tmp/d");
    EXPECT_EQ(s.bucket, "https://files.example.org/b");
    EXPECT_TRUE(s.BucketIsUrl());
    EXPECT_EQ(s.supportEmail, "help@example.org");
    EXPECT_EQ(s.attributionKey, "ABC123");
    EXPECT_EQ(s.eventCollector, "http://127.0.0.1:9/e");
}

TEST(Settings, MissingFileMeansDefaults) {
    // A path that does not exist is no error: frames stays at -1 and the bucket stays empty.
    Settings s = Settings::Load("/nonexistent/settings.json", {});
    EXPECT_EQ(s.frames, -1);
    EXPECT_TRUE(s.bucket.empty());
    EXPECT_FALSE(s.BucketIsUrl());
}

TEST(Settings, BadFlagsAreRejectedNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "10x"}, "--frames"},
        {{"--window", "800"}, "--window"},
        {{"--window", "0x600"}, "--window"},
        {{"--window", "800x"}, "--window"},
        {{"--region", "UKR"}, "--region"},
        {{"--language", "EN"}, "--language"},
        {{"--support-email", "a@b.org?cc=x@y.org"}, "--support-email"},
        {{"--support-email", "not-an-address"}, "--support-email"},
        {{"--attribution-key", "ab cd"}, "--attribution-key"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--renderer", "gpu"}, "--renderer"},
    };
    for (const auto& c : cases) {
        try {
            Settings s;
            s.ApplyFlags(c.args);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(Settings, BadFileIsRejectedNamingTheKey) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // The last two rows have no key to name, so they look for a word about the document itself: an
    // array where an object is needed, and text that breaks off.
    const Case cases[] = {
        {R"({"colour": "red"})", "colour"},
        {R"({"offline": "yes"})", "offline"},
        {R"({"frames": "many"})", "frames"},
        {R"({"eventCollector": "ftp://x"})", "eventCollector"},
        {R"([1, 2])", "object"},
        {R"({"bucket": )", "JSON"},
    };
    for (const auto& c : cases) {
        auto file = WriteFile("bad.json", c.json);
        try {
            Settings::Load(file, {});
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(EmailAddress, OnlyPlainAddressesPass) {
    EXPECT_TRUE(engine::IsPlainEmailAddress("help@example.org"));
    EXPECT_TRUE(engine::IsPlainEmailAddress("first.last+tag@mail.example.co.uk"));
    for (const char* bad : {"", "help", "@example.org", "help@", "a@b@c.org", "help@example", "help@example.",
                            "a b@c.org", "a@b.org?body=x", "a@b.org&cc=c@d.org", "a\n@b.org", "a;rm@b.org",
                            "a$(x)@b.org", "a@b.org#x", "a%40@b.org", "<a@b.org>"}) {
        EXPECT_FALSE(engine::IsPlainEmailAddress(bad)) << bad;
    }
    // Well formed but 256 characters long, 250 plus the 6 of "@b.org", so length is what rules it
    // out.
    EXPECT_FALSE(engine::IsPlainEmailAddress(std::string(250, 'a') + "@b.org"));
}
