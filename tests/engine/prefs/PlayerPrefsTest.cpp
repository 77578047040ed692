/*
 * Checks a string key/value store that keeps its data in one JSON file: what reaches the disk,
 * what a reopened store reads back, and how it copes with damaged files, wrongly typed values,
 * killed saves and failing writes. The fixture gives every test its own empty folder. Tests
 * usually open a second PlayerPrefs on the same path, because the first object could answer from
 * memory and hide a save that never happened. Where warnings are counted, the log capture is
 * created before the store, since reading and judging the file happens on opening.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders. Clearing first matters when an earlier run died before TearDown and its
        // process id came round again.
        dir_ = fs::temp_directory_path() /
               ("berryland-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path File() const { return dir_ / "prefs.json"; }
    // Binary mode keeps the bytes exact for comparison; a file that can't be opened reads as an
    // empty string.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Matches on the prefix alone, because the tests rely on no particular ending; rfind with
    // position 0 is a starts-with check.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(PrefsFolder, ValuesSurviveReopeningAndMissingKeysGiveTheDefault) {
    {
        // This store is destroyed at the end of the block, so the values read below can only have
        // come from the file.
        PlayerPrefs p(File());
        EXPECT_FALSE(p.HasKey("SessionInfoKey"));
        EXPECT_EQ(p.GetString("SessionInfoKey", "fallback"), "fallback");
        p.SetString("SessionInfoKey", R"({"Number":3,"isOnboardingCompleted":true})");
        p.SetString("CurrentLanguageV1.01", "1");
        p.SetString("gone", "x");
        p.DeleteKey("gone");
        // Deleting a key that was never stored must pass quietly; an exception here would fail the
        // test.
        p.DeleteKey("never-there");
    }
    PlayerPrefs p(File());
    EXPECT_EQ(p.GetString("SessionInfoKey"), R"({"Number":3,"isOnboardingCompleted":true})");
    EXPECT_EQ(p.GetString("CurrentLanguageV1.01", "0"), "1");
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_EQ(p.GetString("gone", "d"), "d");
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
}

TEST_F(PrefsFolder, CorruptFileIsSetAsideReportedAndReplacedByTheNextSave) {
    // Three ways to be unusable: JSON cut off inside a string, valid JSON whose top level is an
    // array instead of an object, and bytes that are not JSON at all.
    const char* bad[] = {"{\"SessionInfoKey\": \"{\\\"Num", "[1,2,3]", "\x01\x02garbage"};
    for (const char* text : bad) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(File(), std::ios::binary) << text;
        engine::LogCapture logs;
        PlayerPrefs p(File());
        EXPECT_FALSE(p.HasKey("SessionInfoKey")) << text;
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u) << text;
        auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(Read(aside[0]), text);
        // The damaged file is moved, not copied, so its old path is free for the save that
        // follows.
        EXPECT_FALSE(fs::exists(File()));
        p.SetString("k", "v");
        EXPECT_EQ(PlayerPrefs(File()).GetString("k"), "v");
        // Still the one warning from opening: neither the save nor the reopening of the new file
        // may add another.
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u);
    }
}

// One value of another type than text resets its key alone, with a warning naming it: the language, the
// tutorial flags and the finished onboarding under the other keys stay, and the file is not set aside.
TEST_F(PrefsFolder, AValueOfAnotherTypeResetsOnlyItsKey) {
    const nlohmann::json good = {{"SessionInfoKey", R"({"Number":4,"isOnboardingCompleted":true})"},
                                 {"CurrentLanguageV1.01", "1"},
                                 {"PickCarrots_Learning_IsPlayed", "true"}};
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    // Together the cases cover the JSON types other than string: integer, boolean, null, object,
    // array and a fraction too large for 32 bits.
    for (const Case& c : {Case{"SessionInfoKey", 5}, Case{"CurrentLanguageV1.01", true},
                          Case{"PickCarrots_Learning_IsPlayed", nullptr}, Case{"SessionInfoKey", {{"Number", 4}}},
                          Case{"CurrentLanguageV1.01", nlohmann::json::array({1})},
                          Case{"SessionInfoKey", 4294967296.5}}) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        nlohmann::json file = good;
        file[c.key] = c.value;
        // Opening for output truncates, so the key saved at the end of the previous round does not
        // carry over.
        std::ofstream(File(), std::ios::binary) << file.dump();
        engine::LogCapture logs;
        PlayerPrefs p(File());
        EXPECT_FALSE(p.HasKey(c.key));
        for (auto& [key, value] : good.items()) {
            if (key != c.key) {
                EXPECT_EQ(p.GetString(key), value.get<std::string>()) << key;
            }
        }
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, std::string("\"") + c.key + "\""));
        EXPECT_TRUE(AsideFiles().empty());
        // The next save writes the file without the bad value.
        p.SetString("k", "v");
        EXPECT_EQ(nlohmann::json::parse(Read(File())).count(c.key), 0u);
    }
}

TEST_F(PrefsFolder, SecondCorruptionKeepsTheFirstAsideFile) {
    // Each round writes a damaged file and opens it. The two aside names must differ even in quick
    // succession, or the second move would replace the first and leave a count of 1.
    for (int i = 0; i < 2; ++i) {
        std::ofstream(File()) << "not json " << i;
        engine::LogCapture logs;
        PlayerPrefs p(File());
    }
    EXPECT_EQ(AsideFiles().size(), 2u);
}

TEST_F(PrefsFolder, PartialTemporaryFileFromAnEarlierCrashIsIgnored) {
    PlayerPrefs(File()).SetString("k", "old");
    std::ofstream(dir_ / "prefs.json.tmp") << R"({"k": "ne)";
    engine::LogCapture logs;
    PlayerPrefs p(File());
    EXPECT_EQ(p.GetString("k"), "old");
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0u);
    p.SetString("k", "new");
    EXPECT_EQ(PlayerPrefs(File()).GetString("k"), "new");
}

// A save that dies part-way through writing (the child process is stopped by the file-size limit, with
// SIGXFSZ, in the middle of a write) leaves the previous save whole; a save that got through stays.
TEST_F(PrefsFolder, CrashDuringASaveLeavesEitherTheOldOrTheNewFile) {
    const std::string big(100000, 'n');
    PlayerPrefs(File()).SetString("SessionInfoKey", "old");
    const std::string oldText = Read(File());
    // Built only for its length, which the limits below are measured against: 100033 bytes, of
    // which 100000 are the big value.
    const std::string newText = nlohmann::json({{"SessionInfoKey", "old"}, {"big", big}}).dump();
    struct Case {
        size_t limit;
        bool survives;
    };
    // The limits stop the write at the first byte, after one byte, halfway (50016) and one byte
    // short (100032); the last, 100049, leaves room for the whole text.
    const Case cases[] = {{0, false}, {1, false}, {newText.size() / 2, false}, {newText.size() - 1, false},
                          {newText.size() + 16, true}};
    for (const auto& c : cases) {
        // Each round must start from the old text; the surviving case deletes its key again to
        // restore it.
        ASSERT_EQ(Read(File()), oldText);
        // The limit and the signal hit only the child, so the parent lives on to inspect the file.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs p(File());
            rlimit limit{static_cast<rlim_t>(c.limit), static_cast<rlim_t>(c.limit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Both ways out use _exit, which skips destructors and the fixture's TearDown;
            // otherwise the child could delete the folder the parent still reads. It also means
            // the save must be complete when SetString returns.
            try {
                p.SetString("big", big);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!c.survives) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "limit " << c.limit;
            EXPECT_EQ(Read(File()), oldText) << "limit " << c.limit;
            // Reopening after the kill must be silent: whatever the dead save left behind does not
            // count as corruption.
            engine::LogCapture logs;
            PlayerPrefs p(File());
            EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0u);
            EXPECT_FALSE(p.HasKey("big"));
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(PlayerPrefs(File()).GetString("big"), big);
            PlayerPrefs(File()).DeleteKey("big");
        }
    }
}

// Storing the value the file already holds writes nothing; a save that failed is retried by storing the same
// value again, so the value reaches the file once writing works. A folder in the temporary file's place makes
// every write fail.
TEST_F(PrefsFolder, UnchangedValuesWriteNothingButAFailedSaveIsRetried) {
    PlayerPrefs p(File());
    p.SetString("k", "a");
    fs::create_directory(dir_ / "prefs.json.tmp");
    EXPECT_NO_THROW(p.SetString("k", "a"));
    EXPECT_THROW(p.SetString("k", "b"), std::system_error);
    // After a failed save memory and disk differ: this object answers "b" while a fresh one still
    // reads "a".
    EXPECT_EQ(p.GetString("k"), "b");
    EXPECT_EQ(PlayerPrefs(File()).GetString("k"), "a");
    // Memory already holds "b", so a check against memory alone would skip this write and lose the
    // value for good.
    EXPECT_THROW(p.SetString("k", "b"), std::system_error) << "the unsaved value is written again";
    fs::remove(dir_ / "prefs.json.tmp");
    p.SetString("k", "b");
    EXPECT_EQ(PlayerPrefs(File()).GetString("k"), "b");
}
