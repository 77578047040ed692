/*
 * Runs the cloud start-up against scripted clients and a simulated host, and checks what each part
 * leaves behind: the cached support address, the signed-in user, the storage and the crash
 * reporting. The fixture wires three services into one bootstrap over a shared host, bucket and
 * settings, and the tests advance frames until a set-up ends. Where a fetch is expected, its
 * outcomes are queued on the remote-config source beforehand, and results are read from the
 * services' state and the host's log.
 */
#include <gtest/gtest.h>

#include "app/FirebaseServices/ClipBucket.h"
#include "app/support/ClipServiceFakes.h"
#include "Services/FirebaseServices/FirebaseBootstrap.h"
#include "engine/cloud/ScriptedRemoteConfigSource.h"
#include "engine/prefs/PlayerPrefs.h"

using app::FirebaseRemoteConfigsService;
using testing_support::FakeInternet;

namespace {

const char* BuiltIn = "help@berryland.test";

// The cloud start-up with the engine's clients: a scripted remote-config source, a sign-in kept in a
// preference file of the test's own, and a storage service over a loopback bucket.
class CloudStartUp : public ::testing::Test {
protected:
    // Members are built in their declaration order, so everything a service refers to stands
    // before it. The status is a parameter because the dependency check takes it at construction,
    // which lets a derived fixture start with no backend.
    explicit CloudStartUp(engine::DependencyStatus status = engine::DependencyStatus::Available)
        : prefs_(bucket_.Data() / "prefs.json"),
          auth_(prefs_, host_.GetRuntime().Queue()),
          source_(new engine::ScriptedRemoteConfigSource(host_.GetRuntime().Queue())),
          config_(std::unique_ptr<engine::IRemoteConfigSource>(source_), host_.GetClock()),
          dependencies_(status),
          settings_{bucket_.Data(), bucket_.Server().Url("/bucket"), BuiltIn},
          storage_(language_, internet_, settings_),
          authentication_(internet_, auth_),
          remote_(config_, dependencies_, settings_),
          bootstrap_(authentication_, storage_, internet_, remote_, dependencies_, crashes_) {}

    // Steps the host until the set-up ends, up to a limit of 60, and gives back the unscaled time
    // it took. GetResult is called so that an exception held by the task surfaces in the test.
    double RunSetup() {
        double start = host_.GetTime().unscaledTime;
        auto setup = bootstrap_.Setup();
        EXPECT_TRUE(host_.RunUntil([&] { return setup.IsCompleted(); }, 60));
        setup.GetResult();
        return host_.GetTime().unscaledTime - start;
    }

    engine::TestHost host_;
    testing_support::ClipBucket bucket_;
    engine::PlayerPrefs prefs_;
    engine::AnonymousAuth auth_;
    // Not owned: config_ holds the source in a unique_ptr, and this pointer stays valid as long as
    // config_ does.
    engine::ScriptedRemoteConfigSource* source_;
    engine::RemoteConfig config_;
    engine::DependencyCheck dependencies_;
    engine::CrashReporter crashes_;
    app::ClipServicesSettings settings_;
    testing_support::FakeLanguage language_;
    FakeInternet internet_;
    app::FirebaseStorageService storage_;
    app::FirebaseAuthenticationService authentication_;
    FirebaseRemoteConfigsService remote_;
    app::FirebaseBootstrap bootstrap_;
};

}  // namespace

TEST_F(CloudStartUp, RetriesTheFetchTwoSecondsApartAndCachesTheSupportAddress) {
    // Each failure is followed by a two-second wait, the last one included. With 2 failures there
    // are 3 attempts and 2 waits, about 4 s; with 3 failures the attempts stop at 3 but there are
    // 3 waits, about 6 s, and the built-in address is kept.
    struct Case {
        int failures;
        const char* remoteAddress;
        const char* expected;
    };
    const Case cases[] = {
        {0, "care@berryland.test", "care@berryland.test"},
        {2, "care@berryland.test", "care@berryland.test"},
        {3, "care@berryland.test", BuiltIn},
        {0, "", BuiltIn},
        {0, "care@berryland.test?cc=someone@else.test", BuiltIn},
        {0, "care @berryland.test", BuiltIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failures << " failures, remote '" << c.remoteAddress << "'");
        engine::TestHost host;
        auto* source = new engine::ScriptedRemoteConfigSource(host.GetRuntime().Queue());
        engine::RemoteConfig config(std::unique_ptr<engine::IRemoteConfigSource>(source), host.GetClock());
        FirebaseRemoteConfigsService remote(config, dependencies_, settings_);
        for (int i = 0; i < c.failures; ++i) source->Fail("no route to the config");
        // Queued behind the failures, so after three of them this answer is never reached. An
        // empty address, one with a query part or one with a space is fetched successfully and
        // still gives way to the built-in one.
        source->Succeed({{"SupportEmail", c.remoteAddress}, {"Extra", "1"}});

        EXPECT_EQ(remote.GetSupportLink(), BuiltIn) << "before the set-up";
        double start = host.GetTime().unscaledTime;
        auto setup = remote.Setup();
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsCompleted(); }, 60));
        setup.GetResult();
        double took = host.GetTime().unscaledTime - start;

        int attempts = std::min(c.failures + 1, 3);
        int waits = std::min(c.failures, 3);
        EXPECT_EQ(source->Attempts(), attempts);
        EXPECT_EQ(host.Logs().CountContaining("RemoteConfig fetch attempt: "), static_cast<size_t>(attempts));
        EXPECT_EQ(host.Logs().CountContaining("Fetch exception: "), static_cast<size_t>(waits));
        EXPECT_GE(took, 2.0 * waits);
        EXPECT_LT(took, 2.0 * waits + 0.5);
        EXPECT_EQ(host.Logs().Contains(engine::LogLevel::Warning,
                                       "RemoteConfig fetch failed after retries, using cached/default values"),
                  c.failures >= 3);
        EXPECT_EQ(host.Logs().Contains("RemoteConfig fetch SUCCESS"), c.failures < 3);
        EXPECT_TRUE(host.Logs().Contains("RemoteConfig [TestConfig] = 'defaultValue' (source: Default)"));
        EXPECT_TRUE(host.Logs().Contains("FetchStatus: "));
        EXPECT_EQ(remote.GetSupportLink(), c.expected);
        EXPECT_TRUE(host.Logs().Contains(std::string("Support link cached: ") + c.expected));
        EXPECT_TRUE(remote.IsInitialized());

        auto again = remote.Setup();
        EXPECT_TRUE(again.IsCompleted()) << "set up once per run";
        EXPECT_EQ(source->Attempts(), attempts);
    }
}

TEST_F(CloudStartUp, OfflineAtStartNothingIsSetUpUntilTheNetworkComesBack) {
    // The start-up awaits the bootstrap only when the network is reachable, so offline nothing runs.
    internet_.online = false;
    source_->Succeed({{"SupportEmail", "care@berryland.test"}});
    bootstrap_.Initialize();
    host_.RunFrames(60);
    EXPECT_FALSE(authentication_.User().has_value());
    EXPECT_FALSE(storage_.HasStorage());
    EXPECT_EQ(remote_.GetSupportLink(), BuiltIn);
    EXPECT_FALSE(crashes_.ReportsUncaughtExceptionsAsFatal());

    // The watch reports the network back: the bootstrap runs again by itself.
    internet_.GoOnline();
    ASSERT_TRUE(host_.RunUntil([&] { return remote_.IsInitialized(); }, 10));
    ASSERT_TRUE(authentication_.User().has_value());
    EXPECT_TRUE(host_.Logs().Contains("User authorized in successfully: "));
    EXPECT_TRUE(storage_.HasStorage());
    EXPECT_EQ(remote_.GetSupportLink(), "care@berryland.test");
    // Waited for on its own, since the remote configuration can be ready before crash reporting is
    // switched on.
    ASSERT_TRUE(host_.RunUntil([&] { return crashes_.ReportsUncaughtExceptionsAsFatal(); }, 5));

    // A later return signs nobody in anew and fetches nothing.
    internet_.GoOnline();
    host_.RunFrames(10);
    EXPECT_TRUE(host_.Logs().Contains("User signed in successfully: "));
    EXPECT_EQ(source_->Attempts(), 1);
}

class CloudStartUpWithoutBackend : public CloudStartUp {
protected:
    CloudStartUpWithoutBackend() : CloudStartUp(engine::DependencyStatus::Unavailable) {}
};

TEST_F(CloudStartUpWithoutBackend, OnlyTheRemoteConfigurationIsSkipped) {
    RunSetup();
    EXPECT_FALSE(remote_.IsInitialized());
    // Nothing was scripted on the source, and nothing needs to be: the unavailable status stops
    // the set-up before its first fetch.
    EXPECT_EQ(source_->Attempts(), 0);
    EXPECT_TRUE(host_.Logs().Contains(engine::LogLevel::Error, "not available"));
    EXPECT_TRUE(authentication_.User().has_value());
    EXPECT_TRUE(storage_.HasStorage());
    EXPECT_TRUE(crashes_.ReportsUncaughtExceptionsAsFatal());
}
