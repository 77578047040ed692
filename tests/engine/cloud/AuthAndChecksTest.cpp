/*
 * Checks anonymous sign-in, the dependency check and crash reports. Sign-in finishes through the
 * host's queue, so its task completes when the host runs a frame, and the user id is kept in a
 * preferences file that a later instance reads back. The dependency check answers without any
 * frame. Crash reports are read from captured logs or, for the fatal case, from the output of a
 * process that dies.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/cloud/AnonymousAuth.h"
#include "engine/cloud/CrashReporter.h"
#include "engine/cloud/DependencyCheck.h"
#include "engine/cloud/TempFolder.h"
#include "engine/testing/TestHost.h"

TEST(AnonymousAuth, SignInCompletesOnALaterFrameAndKeepsTheIdAcrossRuns) {
    testing_support::TempFolder folder;
    std::string firstId;
    {
        // This scope ends the first host, preferences and auth, so the second set can know the id
        // only from prefs.json.
        engine::TestHost host;
        engine::PlayerPrefs prefs(folder / "prefs.json");
        engine::AnonymousAuth auth(prefs, host.GetRuntime().Queue());
        EXPECT_FALSE(auth.CurrentUser().has_value());
        auto task = auth.SignInAnonymously();
        EXPECT_FALSE(task.IsCompleted());
        host.RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        firstId = task.GetResult().userId;
        EXPECT_EQ(firstId.size(), 28u);
        ASSERT_TRUE(auth.CurrentUser().has_value());
        EXPECT_EQ(auth.CurrentUser()->userId, firstId);
    }
    engine::TestHost host;
    engine::PlayerPrefs prefs(folder / "prefs.json");
    engine::AnonymousAuth auth(prefs, host.GetRuntime().Queue());
    ASSERT_TRUE(auth.CurrentUser().has_value());
    EXPECT_EQ(auth.CurrentUser()->userId, firstId);
    auto again = auth.SignInAnonymously();
    host.RunFrames(1);
    EXPECT_EQ(again.GetResult().userId, firstId);

    // A preferences file of its own holds no id yet, so signing in must produce a different one.
    engine::PlayerPrefs otherInstall(folder / "other.json");
    engine::AnonymousAuth other(otherInstall, host.GetRuntime().Queue());
    auto third = other.SignInAnonymously();
    host.RunFrames(1);
    EXPECT_NE(third.GetResult().userId, firstId);
}

TEST(DependencyCheck, AnswersAtOnce) {
    engine::DependencyCheck available;
    auto a = available.CheckAndFix();
    ASSERT_TRUE(a.IsCompleted());
    EXPECT_EQ(a.GetResult(), engine::DependencyStatus::Available);
    engine::DependencyCheck missing(engine::DependencyStatus::Unavailable);
    auto m = missing.CheckAndFix();
    EXPECT_EQ(m.GetResult(), engine::DependencyStatus::Unavailable);
}

TEST(CrashReporterDeathTest, UncaughtExceptionIsLoggedAsFatalBeforeTheAbort) {
    // The threadsafe style starts the test program afresh for the child instead of only forking,
    // which suits a statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An exception that leaves a thread's function ends in std::terminate, so the report must
    // reach stderr before the process dies.
    EXPECT_DEATH(
        {
            engine::CrashReporter reporter;
            reporter.SetReportUncaughtExceptionsAsFatal(true);
            std::thread([] { throw std::runtime_error("the berry basket is empty"); }).join();
        },
        "Fatal crash report: the berry basket is empty");
}

TEST(CrashReporter, ReportsGoToTheLog) {
    engine::LogCapture logs;
    engine::CrashReporter::Report(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Crash report: boom"));
}
