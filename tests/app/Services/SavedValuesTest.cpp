/*
 * Checks how typed values reach a string-keyed preference store and come back, and how the session
 * counter built on them behaves from start to start. The fixture keeps one in-memory store with
 * one save service over it, so a test can plant raw text in the store and read it back typed, or
 * save a value and look at its text. An application start is played by building a new session
 * service over the same saves, so the count can come back only through the stored text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/MemoryPreferenceStore.h"
#include "Services/Language/Language.h"
#include "Services/SaveLoad/PreferencesSaveLoadService.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// Members are built in the order declared, so the store exists before the save service made from
// it and outlives it.
struct SavedValuesFixture : ::testing::Test {
    engine::TestHost host;
    MemoryPreferenceStore store;
    PreferencesSaveLoadService saves{store};

    template <typename T>
    T Load(const std::string& key, T fallback) {
        // No frame is run between the call and the check, so a load that needed the frame loop to
        // finish would fail here.
        auto task = saves.Load<T>(key, fallback);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    // The session service lives only for this call, which makes each call a separate start.
    int StartOnce() {
        SessionInfoService session(saves);
        auto setup = session.Setup();
        EXPECT_TRUE(setup.IsCompleted());
        setup.GetResult();
        return session.SessionInfo().Number;
    }
};

}  // namespace

TEST_F(SavedValuesFixture, ValuesAreStoredAsCompactJsonText) {
    saves.Save("lang", Language::ES);
    saves.Save("flag", true);
    saves.Save("session", SessionInfoData{3, true});
    // The enum is stored as its number, not its name, so renumbering Language would change the
    // meaning of values already saved.
    EXPECT_EQ(store.GetString("lang"), "2");
    EXPECT_EQ(store.GetString("flag"), "true");
    EXPECT_EQ(store.GetString("session"), R"({"Number":3,"isOnboardingCompleted":true})");
    EXPECT_EQ(Load("lang", Language::EN), Language::ES);
    EXPECT_TRUE(Load("flag", false));
    auto session = Load("session", SessionInfoData{});
    EXPECT_EQ(session.Number, 3);
    EXPECT_TRUE(session.isOnboardingCompleted);
}

TEST_F(SavedValuesFixture, MissingKeyGivesTheDefaultWithAnInfoLine) {
    EXPECT_EQ(Load("CurrentLanguageV1.01", Language::UK), Language::UK);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Info, "CurrentLanguageV1.01 not found. Return default value"));
}

TEST_F(SavedValuesFixture, ObjectFieldsMissingOrUnknownAreTolerated) {
    store.SetString("a", R"({"Number":7})");
    store.SetString("b", R"({"isOnboardingCompleted":true,"extra":[1,2],"Number":4})");
    auto a = Load("a", SessionInfoData{});
    EXPECT_EQ(a.Number, 7);
    EXPECT_FALSE(a.isOnboardingCompleted);
    auto b = Load("b", SessionInfoData{});
    EXPECT_EQ(b.Number, 4);
    EXPECT_TRUE(b.isOnboardingCompleted);
}

TEST_F(SavedValuesFixture, UnreadableValuesReadAsTheDefaultWithAWarning) {
    // Number is 11 and the flag is true, so a freshly made SessionInfoData returned in place of
    // the fallback would be noticed.
    const SessionInfoData fallback{11, true};
    for (const char* text : {"", "{", "nonsense", "[]", "5", R"({"Number":"7"})", R"({"isOnboardingCompleted":1})"}) {
        store.SetString("s", text);
        // Cleared for each text, so the single warning counted below belongs to this text and not
        // to an earlier one.
        host.Logs().Clear();
        auto got = Load("s", fallback);
        EXPECT_EQ(got.Number, 11) << text;
        EXPECT_TRUE(got.isOnboardingCompleted) << text;
        EXPECT_EQ(host.Logs().Count(engine::LogLevel::Warning), 1u) << text;
    }
    // Being a whole number is not enough: 3 and -1 also give the fallback, and so does a language
    // written by name.
    for (const char* text : {"3", "-1", "1.5", "\"UK\"", "true", "99999999999"}) {
        store.SetString("l", text);
        EXPECT_EQ(Load("l", Language::EN), Language::EN) << text;
    }
    // A loose conversion would turn 1 or the quoted word into true.
    for (const char* text : {"1", "\"true\"", "0"}) {
        store.SetString("f", text);
        EXPECT_FALSE(Load("f", false)) << text;
    }
}

TEST_F(SavedValuesFixture, EveryStartRaisesTheCounterByOne) {
    EXPECT_EQ(StartOnce(), 1);
    EXPECT_EQ(store.GetString(SessionInfoService::SaveKey), R"({"Number":1,"isOnboardingCompleted":false})");
    EXPECT_EQ(StartOnce(), 2);
    EXPECT_EQ(StartOnce(), 3);
}

TEST_F(SavedValuesFixture, ACorruptSessionStartsAgainFromOneAndIsRepaired) {
    // The text breaks off after the colon. It loads as the default, the start raises that to 1,
    // and the save replaces the broken text.
    store.SetString(SessionInfoService::SaveKey, "{\"Number\":");
    EXPECT_EQ(StartOnce(), 1);
    EXPECT_EQ(store.GetString(SessionInfoService::SaveKey), R"({"Number":1,"isOnboardingCompleted":false})");
}

// A counter at or past the 32-bit limits (an edited file) saturates there instead of wrapping round.
TEST_F(SavedValuesFixture, CounterAtOrBeyondItsLimitsSaturates) {
    struct Case {
        const char* stored;
        int afterStart;
    };
    // Stored values are clamped to int before the raise: 2147483648 becomes 2147483647 and stays
    // there, while -2147483649 becomes -2147483648 and one more gives -2147483647. Plain
    // truncation would turn 4294967296 into 0, and the start would then give 1.
    for (const Case& c : {Case{"2147483647", 2147483647}, Case{"2147483648", 2147483647},
                          Case{"4294967296", 2147483647}, Case{"18446744073709551615", 2147483647},
                          Case{"-2147483649", -2147483647}, Case{"-9223372036854775808", -2147483647}}) {
        SCOPED_TRACE(c.stored);
        store.SetString(SessionInfoService::SaveKey, std::string(R"({"Number":)") + c.stored + "}");
        EXPECT_EQ(StartOnce(), c.afterStart);
    }
}

TEST_F(SavedValuesFixture, CompletedOnboardingSurvivesARestartAndTheEndOfRunSave) {
    {
        SessionInfoService session(saves);
        session.Setup().GetResult();
        session.CompleteOnboardingAndSave();
        EXPECT_TRUE(session.IsOnboardingCompleted());
    }
    SessionInfoService next(saves);
    // The stored flag is not visible until Setup has loaded it.
    EXPECT_FALSE(next.IsOnboardingCompleted());
    next.Setup().GetResult();
    EXPECT_TRUE(next.IsOnboardingCompleted());
    next.Dispose();
    // Number is 2 because this was the second start. The flag is still true, so the save at the
    // end writes the loaded state back and not a default one.
    EXPECT_EQ(store.GetString(SessionInfoService::SaveKey), R"({"Number":2,"isOnboardingCompleted":true})");
}
