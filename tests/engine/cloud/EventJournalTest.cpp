/*
 * Exercises the event journal and the clients that feed it. An event becomes one JSON line in
 * events.jsonl, and with a collector address set it is also posted in batches to a loopback
 * server. The file outlives the journal, so a new journal over the same folder picks up what is
 * still unsent. Tests that post keep running the host until the journal says it is done, then
 * compare the server's requests with the file. The client test puts a recording sink in the
 * journal's place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/cloud/AnalyticsClient.h"
#include "engine/cloud/AttributionClient.h"
#include "engine/cloud/EventJournal.h"
#include "engine/cloud/LoopbackHttpServer.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/cloud/SocialClient.h"
#include "engine/cloud/TempFolder.h"
#include "engine/cloud/WaitForWorker.h"
#include "engine/testing/TestHost.h"

using engine::EventJournal;
using testing_support::LoopbackHttpServer;
using testing_support::TempFolder;

namespace {

// json::parse throws on a broken or blank line, so calling this also proves that the text holds
// one whole JSON value per line. The newline at the very end yields no extra line.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::vector<std::string> Names(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(l["name"]);
    return out;
}

// Only the name varies, since the tests that use this compare names and their order.
engine::EventRecord Event(std::string name) { return {"analytics", std::move(name), {}, std::nullopt}; }

}  // namespace

TEST(EventJournal, OneJsonLinePerEventWithParametersInOrder) {
    engine::TestHost host;
    TempFolder folder;
    EventJournal journal(folder.Path(), host.GetRuntime().Queue(), {});
    engine::AnalyticsClient analytics(journal);
    analytics.LogEvent("interactive_game_action",
                       {{"cartoon_name", std::string("Fribi_1")}, {"is_correct", std::string("True")},
                        {"attempt_number", int64_t{2}}});
    engine::SocialClient social(journal);
    // Needed before LogAppEvent; without it the event would be dropped and the file would hold one
    // line.
    social.Init();
    social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"level", std::string("Frog")}});

    std::string text = TempFolder::Read(folder / "events.jsonl");
    auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["client"], "analytics");
    EXPECT_EQ(lines[0]["parameters"]["attempt_number"], 2);
    EXPECT_EQ(lines[0]["parameters"]["is_correct"], "True");
    // Order is checked in the raw text because nlohmann::json sorts object keys: once parsed,
    // attempt_number comes before cartoon_name whatever was written.
    EXPECT_LT(text.find("cartoon_name"), text.find("attempt_number"));
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_EQ(lines[1]["client"], "social");
    EXPECT_EQ(lines[1]["parameters"]["level"], "Frog");
}

TEST(EventJournal, UnsentEventsSurviveARestartAndAreSentOnce) {
    LoopbackHttpServer collector;
    // The 503 answer makes posts fail, so the events stay unsent for the next run.
    collector.Serve("/events", LoopbackHttpServer::Route::Body("down", 503));
    TempFolder folder;
    EventJournal::Options options;
    options.collectorUrl = collector.Url("/events");
    options.http = {2.0, 2.0};
    {
        engine::TestHost host;
        EventJournal journal(folder.Path(), host.GetRuntime().Queue(), options);
        for (const char* n : {"a", "b", "c"}) journal.Record(Event(n));
        // The unsent count cannot reach zero while the server refuses, so the wait is for the
        // posting to end.
        ASSERT_TRUE(testing_support::RunUntilWithWorkers(host, [&] { return !journal.IsPosting(); }));
        EXPECT_EQ(journal.UnsentCount(), 3u);
    }
    EXPECT_EQ(Names(Lines(TempFolder::Read(folder / "events.jsonl"))), (std::vector<std::string>{"a", "b", "c"}));

    collector.Serve("/events", LoopbackHttpServer::Route::Body("ok"));
    {
        engine::TestHost host;
        EventJournal journal(folder.Path(), host.GetRuntime().Queue(), options);
        // Checked before a frame runs or an event is recorded, so the count can only come from the
        // folder.
        EXPECT_EQ(journal.UnsentCount(), 3u);
        journal.Record(Event("d"));
        ASSERT_TRUE(testing_support::RunUntilWithWorkers(host, [&] { return journal.UnsentCount() == 0; }));
    }
    {
        engine::TestHost host;
        EventJournal journal(folder.Path(), host.GetRuntime().Queue(), options);
        // What was sent is remembered on disk too: a third journal finds the same four lines in
        // the file but nothing left to post.
        EXPECT_EQ(journal.UnsentCount(), 0u);
        host.RunFrames(2);
    }
    std::vector<std::string> posted;
    for (auto& r : collector.Requests()) {
        if (r.method != "POST" || r.path != "/events") continue;
        for (auto& n : Names(Lines(r.body))) posted.push_back(n);
    }
    // The failed attempts carried a, b, c too; what counts is that the successful posts took each once.
    std::vector<std::string> tail(posted.end() - std::min<size_t>(4, posted.size()), posted.end());
    // With one failed post of all three, `posted` is a, b, c, a, b, c, d and its last four are a,
    // b, c, d. The min above keeps the start iterator in range when fewer than four names arrived.
    EXPECT_EQ(tail, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Sending does not take lines out of the file, and the retry does not write them again.
    EXPECT_EQ(Names(Lines(TempFolder::Read(folder / "events.jsonl"))),
              (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(EventJournal, BatchesKeepTheOrder) {
    LoopbackHttpServer collector;
    collector.Serve("/e", LoopbackHttpServer::Route::Body("ok"));
    engine::TestHost host;
    TempFolder folder;
    EventJournal::Options options;
    options.collectorUrl = collector.Url("/e");
    options.batchSize = 2;
    EventJournal journal(folder.Path(), host.GetRuntime().Queue(), options);
    for (const char* n : {"1", "2", "3", "4", "5"}) journal.Record(Event(n));
    ASSERT_TRUE(testing_support::RunUntilWithWorkers(host, [&] { return journal.UnsentCount() == 0; }));
    std::vector<std::string> posted;
    for (auto& r : collector.Requests()) {
        auto names = Names(Lines(r.body));
        // A post may hold fewer than two, since five events cannot fill batches of two evenly and
        // a post may start while one event is waiting.
        EXPECT_LE(names.size(), 2u);
        posted.insert(posted.end(), names.begin(), names.end());
    }
    EXPECT_EQ(posted, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST(EventJournal, PartialLastLineFromACrashIsDropped) {
    engine::TestHost host;
    TempFolder folder;
    // What a crash in the middle of a write leaves: one whole line, then one that stops short and
    // has no newline.
    TempFolder::Write(folder / "events.jsonl", "{\"name\":\"whole\"}\n{\"name\":\"cut");
    engine::LogCapture logs;
    EventJournal journal(folder.Path(), host.GetRuntime().Queue(), {});
    EXPECT_EQ(journal.UnsentCount(), 1u);
    journal.Record(Event("next"));
    // Had the cut text stayed, "next" would have been appended to the same line and Lines would
    // throw.
    EXPECT_EQ(Names(Lines(TempFolder::Read(folder / "events.jsonl"))), (std::vector<std::string>{"whole", "next"}));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1u);
}

TEST(EventClients, SocialNeedsInitAndAttributionNeedsAKeyAndAConnection) {
    engine::LogCapture logs;
    engine::RecordingEventSink sink;
    engine::SocialClient social(sink);
    social.LogAppEvent("early");
    bool initDone = false;
    social.Init([&] { initDone = true; });
    // The callback must run inside Init, as this test has no host to run a frame.
    EXPECT_TRUE(initDone);
    social.ActivateApp();
    social.LogAppEvent("fb_mobile_tutorial_completion", std::nullopt, {{"success", int64_t{1}}});

    engine::AttributionClient noKey(sink, "");
    noKey.Connect();
    noKey.SendEvent("onboarding_opened");
    engine::AttributionClient attribution(sink, "SECRETKEY0123456789ABCDEFGHIJKLM");
    attribution.SendEvent("before_connect");
    attribution.Connect();
    attribution.SendEvent("onboarding_completed");

    std::vector<std::string> seen;
    for (auto& r : sink.records) seen.push_back(r.client + ":" + r.name);
    // "early" and "before_connect" are missing from the list: an event sent too soon is dropped,
    // not held until Init or Connect.
    EXPECT_EQ(seen, (std::vector<std::string>{"social:activate_app", "social:fb_mobile_tutorial_completion",
                                              "attribution:connect", "attribution:onboarding_completed"}));
    // Capturing began before the clients were built, so this covers their whole life: the key must
    // not appear in a message of any level.
    for (auto& e : logs.Entries()) EXPECT_EQ(e.message.find("SECRETKEY"), std::string::npos);
}
