/*
 * Tests how RemoteConfig moves values from a source to its readers. A fetch brings in values that
 * stay invisible until Activate, and lookups fall back from remote values to defaults and then to
 * an empty static value. Most tests use a scripted source on virtual time, which makes attempts
 * countable and cache ages exact. The last one runs the file and HTTP sources, whose work has to
 * be awaited in real time.
 */
#include <gtest/gtest.h>

#include "engine/cloud/CloudError.h"
#include "engine/cloud/FileRemoteConfigSource.h"
#include "engine/cloud/HttpRemoteConfigSource.h"
#include "engine/cloud/LoopbackHttpServer.h"
#include "engine/cloud/RemoteConfig.h"
#include "engine/cloud/ScriptedRemoteConfigSource.h"
#include "engine/cloud/TempFolder.h"
#include "engine/cloud/WaitForWorker.h"
#include "engine/testing/TestHost.h"

using engine::ConfigValueSource;
using engine::FetchStatus;
using engine::RemoteConfig;

namespace {

// A RemoteConfig over a scripted source. The config owns the source; the raw pointer lets a test
// queue results and count attempts, and is valid only while config lives.
struct Scripted {
    engine::TestHost host;
    engine::ScriptedRemoteConfigSource* source;
    std::unique_ptr<RemoteConfig> config;

    Scripted() {
        auto s = std::make_unique<engine::ScriptedRemoteConfigSource>(host.GetRuntime().Queue());
        // Taken before the move below, which leaves s empty.
        source = s.get();
        config = std::make_unique<RemoteConfig>(std::move(s), host.GetClock());
        config->SetDefaults({{"SupportEmail", "help@example.org"}, {"TestConfig", "defaultValue"}});
    }
    // Runs one fetch to its end; "" when it succeeded, else the failure.
    std::string Fetch(double expiration = 600.0) {
        // The expiration is the greatest age in seconds at which an earlier success may answer
        // instead of the source.
        auto task = config->Fetch(expiration);
        EXPECT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 5.0));
        try {
            task.GetResult();
            return "";
        } catch (const engine::CloudError& e) {
            return e.what();
        }
    }
};

}  // namespace

// Follows one fetch through its stages: pending, succeeded but not active, then active.
TEST(RemoteConfig, ValuesComeFromDefaultsUntilAFetchIsActivated) {
    Scripted s;
    EXPECT_EQ(s.config->LastFetchStatus(), FetchStatus::NoFetchYet);
    s.source->Succeed({{"TestConfig", "remote"}, {"Extra", "1"}});
    auto task = s.config->Fetch();
    EXPECT_FALSE(task.IsCompleted()) << "a fetch answers on a later frame";
    ASSERT_TRUE(s.host.RunUntil([&] { return task.IsCompleted(); }, 5.0));
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_EQ(s.config->LastFetchStatus(), FetchStatus::Success);
    EXPECT_TRUE(s.config->FetchTime().has_value());

    struct Expect {
        const char* key;
        const char* value;
        ConfigValueSource source;
    };
    auto check = [&](std::initializer_list<Expect> rows) {
        for (auto& r : rows) {
            auto v = s.config->GetValue(r.key);
            EXPECT_EQ(v.value, r.value) << r.key;
            EXPECT_EQ(v.source, r.source) << r.key;
        }
    };
    // The fetch has succeeded but is not active: TestConfig still shows its default, and Extra,
    // which has none, looks just like an unknown key.
    check({{"TestConfig", "defaultValue", ConfigValueSource::Default},
           {"Extra", "", ConfigValueSource::Static},
           {"Unknown", "", ConfigValueSource::Static}});
    EXPECT_TRUE(s.config->Activate());
    // Nothing was fetched since the first activation, so there is nothing new to apply.
    EXPECT_FALSE(s.config->Activate());
    check({{"TestConfig", "remote", ConfigValueSource::Remote},
           {"Extra", "1", ConfigValueSource::Remote},
           {"SupportEmail", "help@example.org", ConfigValueSource::Default},
           {"Unknown", "", ConfigValueSource::Static}});
    // Keys merges defaults with active remote values: TestConfig is in both but listed once, and
    // the order is alphabetical.
    EXPECT_EQ(s.config->Keys(), (std::vector<std::string>{"Extra", "SupportEmail", "TestConfig"}));
}

TEST(RemoteConfig, CacheExpirationDecidesWhetherTheSourceIsAsked) {
    Scripted s;
    // One result per expected attempt. Their distinct values show at the end which attempt
    // supplied the data.
    for (int i = 0; i < 3; ++i) s.source->Succeed({{"TestConfig", "v" + std::to_string(i)}});
    EXPECT_EQ(s.Fetch(), "");
    EXPECT_EQ(s.source->Attempts(), 1);
    // 300 seconds is under the 600 allowed, so the next fetch must leave the attempt count at 1.
    s.host.RunFor(300.0);
    auto cached = s.config->Fetch(600.0);
    EXPECT_TRUE(cached.IsCompleted()) << "a cached fetch completes at once";
    EXPECT_EQ(s.source->Attempts(), 1);
    EXPECT_EQ(s.Fetch(0.0), "");  // no cache allowed
    EXPECT_EQ(s.source->Attempts(), 2);
    // One second past the limit of 600, so the same expiration now reaches the source again.
    s.host.RunFor(601.0);
    EXPECT_EQ(s.Fetch(600.0), "");
    EXPECT_EQ(s.source->Attempts(), 3);
    s.config->Activate();
    // The third attempt delivered v2; v0 and v1 were replaced without ever being activated.
    EXPECT_EQ(s.config->GetValue("TestConfig").value, "v2");
}

// The script is used in order, one entry per attempt: a success, two failures, a success.
TEST(RemoteConfig, FailedAttemptsKeepTheActiveValuesAndTheLaterSuccessCounts) {
    Scripted s;
    s.source->Succeed({{"TestConfig", "first"}});
    s.source->Fail("server unhappy");
    s.source->Fail("still unhappy");
    s.source->Succeed({{"TestConfig", "second"}});
    EXPECT_EQ(s.Fetch(), "");
    s.config->Activate();
    for (const char* why : {"server unhappy", "still unhappy"}) {
        // An expiration of 0 forces a real attempt; otherwise the cached first success could
        // answer and hide the failure.
        EXPECT_EQ(s.Fetch(0.0), why);
        EXPECT_EQ(s.config->LastFetchStatus(), FetchStatus::Failure);
        // The first success is already active and a failure brings nothing to activate, so this is
        // false and "first" stays readable.
        EXPECT_FALSE(s.config->Activate());
        EXPECT_EQ(s.config->GetValue("TestConfig").value, "first");
    }
    EXPECT_EQ(s.Fetch(0.0), "");
    EXPECT_EQ(s.source->Attempts(), 4);
    EXPECT_TRUE(s.config->Activate());
    EXPECT_EQ(s.config->GetValue("TestConfig").value, "second");
    // The four scripted results are used up, so a fifth attempt fails with the source's own
    // message.
    EXPECT_EQ(s.Fetch(0.0), "no scripted result left");
}

TEST(RemoteConfig, FileAndHttpSources) {
    engine::TestHost host;
    testing_support::TempFolder folder;
    testing_support::TempFolder::Write(folder / "remote.json", R"({"SupportEmail": "team@example.org", "Limit": 3})");
    testing_support::LoopbackHttpServer server;
    server.Serve("/config.json", testing_support::LoopbackHttpServer::Route::Body(R"({"TestConfig": "over http"})"));
    // Valid JSON, but an array where the source needs an object of keys and values.
    server.Serve("/broken.json", testing_support::LoopbackHttpServer::Route::Body("[1]"));

    auto& queue = host.GetRuntime().Queue();
    struct Case {
        std::unique_ptr<engine::IRemoteConfigSource> source;
        const char* key;
        const char* value;  // nullptr: the fetch fails
    };
    // Filled with push_back because a Case holds a unique_ptr, which cannot be copied out of an
    // initializer list.
    std::vector<Case> cases;
    // Limit is a JSON number in the file and is read back as the text "3".
    cases.push_back({std::make_unique<engine::FileRemoteConfigSource>(folder / "remote.json", queue), "Limit", "3"});
    cases.push_back({std::make_unique<engine::FileRemoteConfigSource>(folder / "none.json", queue), "", nullptr});
    cases.push_back({std::make_unique<engine::HttpRemoteConfigSource>(server.Url("/config.json"), queue),
                     "TestConfig", "over http"});
    cases.push_back({std::make_unique<engine::HttpRemoteConfigSource>(server.Url("/broken.json"), queue), "", nullptr});
    // No route is registered for this path, so the server answers 404 and the fetch must fail.
    cases.push_back({std::make_unique<engine::HttpRemoteConfigSource>(server.Url("/missing.json"), queue), "", nullptr});
    for (auto& c : cases) {
        // A new config per case, so neither status nor values carry over from the one before.
        RemoteConfig config(std::move(c.source), host.GetClock());
        auto task = config.Fetch();
        // These sources finish on real time, so frames run only once something has been posted to
        // the queue.
        ASSERT_TRUE(testing_support::RunUntilWithWorkers(host, [&] { return task.IsCompleted(); }));
        if (c.value) {
            EXPECT_NO_THROW(task.GetResult());
            config.Activate();
            EXPECT_EQ(config.GetValue(c.key).value, c.value);
        } else {
            EXPECT_THROW(task.GetResult(), engine::CloudError);
            EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
        }
    }
}
