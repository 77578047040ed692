/*
 * Runs FileStore over HttpBackend against a loopback server and checks metadata, downloads,
 * limits, cancelling and shutdown. A request returns a Task at once, the transfer runs on a
 * worker, and the end comes back through the host's queue, so a test runs frames in Finish before
 * it reads the result. A download must leave either the complete target or whatever was there
 * before, and no ".part" file in any case. The server's lists of requests and connections show
 * what was really asked for, which is how order, skipping and connection reuse are checked.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/cloud/LoopbackHttpServer.h"
#include "engine/cloud/TempFolder.h"
#include "engine/cloud/WaitForWorker.h"
#include "engine/cloud/CloudError.h"
#include "engine/cloud/FileStore.h"
#include "engine/cloud/HttpBackend.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"

namespace fs = std::filesystem;
using engine::CloudError;
using engine::FileStore;
using testing_support::LoopbackHttpServer;
using Route = testing_support::LoopbackHttpServer::Route;
using testing_support::TempFolder;

namespace {

// Repeatable text in which a lost or shifted block shows. The letters alone would repeat every 26
// bytes, so i / 251 moves the sequence on by one letter every 251 bytes: index 251 gives (1757 +
// 1) % 26 = 16, a 'q', where the plain sequence would have a 'p'.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

class HttpStore : public ::testing::Test {
protected:
    HttpStore()
        : store_(std::make_unique<engine::HttpBackend>(server_.Url("/bucket"), engine::HttpOptions{2.0, 0.3}),
                 host_.GetRuntime().Queue()) {}

    // A fatal ASSERT returns only from this function, which must therefore be void; the calling
    // test goes on after it.
    template <typename T>
    void Finish(engine::Task<T>& task) {
        ASSERT_TRUE(testing_support::RunUntilWithWorkers(host_, [&] { return task.IsCompleted(); }))
            << "the request did not end";
    }
    // The failure message of a finished task, or "" when it succeeded.
    template <typename T>
    std::string FailureOf(engine::Task<T>& task) {
        // The task must have ended before GetResult is called. An exception unrelated to
        // CloudError is not turned into text here but passes on and fails the test.
        Finish(task);
        try {
            task.GetResult();
            return "";
        } catch (const CloudError& e) {
            return e.what();
        }
    }

    // Order matters: the store's constructor uses the server's address and the host's queue, and
    // as the last member it is destroyed first, while both still exist.
    LoopbackHttpServer server_;
    engine::TestHost host_;
    TempFolder folder_;
    FileStore store_;
};

}  // namespace

TEST_F(HttpStore, SizeComesFromHead) {
    server_.Serve("/bucket/Android/EN/Fribi_1_EN.mp4", LoopbackHttpServer::Route::Body(Pattern(1234)));
    auto size = store_.GetMetadata(store_.Reference("Android/EN/Fribi_1_EN.mp4"));
    Finish(size);
    EXPECT_EQ(size.GetResult(), 1234);
    auto requests = server_.Requests();
    // One HEAD and nothing else: the size must be learned without fetching the body.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "HEAD");
}

TEST_F(HttpStore, SizeCapAllowsEqualAndRejectsLarger) {
    const std::string body = Pattern(100000);
    struct Case {
        int64_t cap;
        // Whether the server states the length up front. If it does not, going over the cap can
        // only be noticed by counting bytes as they arrive.
        bool declared;
        bool ok;
    };
    // The body is 100000 bytes, so a cap of 99999 must fail and 100000 must pass, with and without
    // a stated length.
    const Case cases[] = {{99999, true, false}, {100000, true, true}, {100001, true, true},
                          {99999, false, false}, {100000, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cap " << c.cap << (c.declared ? " declared" : " undeclared"));
        server_.Serve("/bucket/clip", c.declared ? Route::Body(body) : Route::Body(body).WithoutLength());
        auto bytes = store_.GetBytes(store_.Reference("clip"), c.cap);
        Finish(bytes);
        try {
            auto v = bytes.GetResult();
            EXPECT_TRUE(c.ok);
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, 100000 bytes
            // each, on a mismatch.
            EXPECT_TRUE(std::string(v.begin(), v.end()) == body);
        } catch (const CloudError& e) {
            EXPECT_FALSE(c.ok);
            EXPECT_NE(std::string(e.what()).find("limit"), std::string::npos) << e.what();
        }

        auto target = folder_ / "clip.mp4";
        // An earlier case may have left a good file here, which would make a rejected download
        // look as if it had written one.
        fs::remove(target);
        auto file = store_.GetFile(store_.Reference("clip"), target, c.cap);
        EXPECT_EQ(FailureOf(file).empty(), c.ok);
        EXPECT_EQ(fs::exists(target), c.ok);
        if (c.ok) {
            EXPECT_TRUE(TempFolder::Read(target) == body);
        }
        EXPECT_FALSE(fs::exists(folder_ / "clip.mp4.part"));
    }
}

TEST_F(HttpStore, FailuresLeaveNoFileAndKeepTheOldOne) {
    const std::string body = Pattern(200000);
    server_.Serve("/bucket/cut", Route::Body(body).Cut(70000));
    server_.Serve("/bucket/stall", Route::Body(body).Stall(1000));
    server_.Serve("/bucket/stall-head", Route::Body(body).Stall(0));
    server_.Serve("/bucket/forbidden", Route::Body("no", 403));
    struct Case {
        const char* path;
        const char* mentions;
    };
    const Case cases[] = {{"cut", "cut"}, {"stall", "nothing received"}, {"stall-head", "nothing received"},
                          {"missing", "404"}, {"forbidden", "403"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto target = folder_ / "keep.mp4";
        // Written anew for each case, so each failure is checked against a known old file.
        TempFolder::Write(target, "old clip");
        int64_t lastProgress = 0;
        auto file = store_.GetFile(store_.Reference(c.path), target, FileStore::DefaultMaxBytes,
                                   [&](int64_t b) { lastProgress = b; });
        std::string failure = FailureOf(file);
        EXPECT_FALSE(failure.empty());
        // The wording for the cut body is left open; any non-empty message will do.
        if (std::string(c.mentions) != "cut") {
            EXPECT_NE(failure.find(c.mentions), std::string::npos) << failure;
        }
        EXPECT_EQ(TempFolder::Read(target), "old clip");
        EXPECT_FALSE(fs::exists(folder_ / "keep.mp4.part"));
        // A failed transfer must not have reported the full size; with no report at all the value
        // stays 0.
        EXPECT_LT(lastProgress, static_cast<int64_t>(body.size()));
    }
    auto size = store_.GetMetadata(store_.Reference("missing"));
    EXPECT_NE(FailureOf(size).find("404"), std::string::npos);
}

TEST_F(HttpStore, SizeMismatchWithTheMetadataFails) {
    server_.Serve("/bucket/clip", Route::Body(Pattern(5000)));
    auto target = folder_ / "clip.mp4";
    // The server sends a complete 5000 bytes while the caller expects 6000, so a transfer that
    // went well in itself must still be refused.
    auto file = store_.GetFile(store_.Reference("clip"), target, FileStore::DefaultMaxBytes, {}, {}, 6000);
    EXPECT_NE(FailureOf(file).find("expected 6000"), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(folder_ / "clip.mp4.part"));
}

TEST_F(HttpStore, ProgressArrivesOnTheMainThreadOnlyAndEndsAtTheFullSize) {
    // 6 << 20 is 6291456 bytes, enough for the body to arrive in many pieces.
    const std::string body = Pattern(6 << 20);
    server_.Serve("/bucket/big", Route::Body(body));
    const auto mainThread = std::this_thread::get_id();
    std::vector<int64_t> seen;
    bool offThread = false;
    uint64_t startFrame = host_.GetTime().frameCount;
    // Nothing here creates "sub", so the store has to make the target's folder itself.
    auto file = store_.GetFile(store_.Reference("big"), folder_ / "sub" / "big.mp4", FileStore::DefaultMaxBytes,
                               [&](int64_t b) {
                                   // Adds up over the calls, so a single one on another thread is
                                   // enough to fail the test.
                                   offThread |= std::this_thread::get_id() != mainThread;
                                   seen.push_back(b);
                               });
    // No frame has run yet, so the end cannot have been delivered, however fast the transfer was.
    EXPECT_FALSE(file.IsCompleted());
    Finish(file);
    EXPECT_GT(host_.GetTime().frameCount, startFrame);
    EXPECT_NO_THROW(file.GetResult());
    EXPECT_FALSE(offThread);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Sorted and without equal neighbours together mean that each value is larger than the one
    // before.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a repeated progress value";
    EXPECT_EQ(seen.back(), static_cast<int64_t>(body.size()));
    EXPECT_TRUE(TempFolder::Read(folder_ / "sub" / "big.mp4") == body);
}

TEST_F(HttpStore, CancellingStopsTheTransferAndRemovesThePartFile) {
    server_.Serve("/bucket/slow", Route::Body(Pattern(100000)).Stall(5000));
    engine::CancellationTokenSource cancel;
    auto target = folder_ / "slow.mp4";
    auto file = store_.GetFile(store_.Reference("slow"), target, FileStore::DefaultMaxBytes, {}, cancel.Token());
    host_.RunFrames(2);
    cancel.Cancel();
    Finish(file);
    // Cancelling has its own exception type, so callers can tell it from a failed download.
    EXPECT_THROW(file.GetResult(), engine::OperationCanceled);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(folder_ / "slow.mp4.part"));
}

TEST_F(HttpStore, DestroyingTheStoreEndsItsRequests) {
    server_.Serve("/bucket/slow", Route::Body(Pattern(100000)).Stall(10));
    // A store of its own, so that it can be destroyed while the fixture's host is still there to
    // deliver the ends.
    auto store = std::make_unique<FileStore>(
        std::make_unique<engine::HttpBackend>(server_.Url("/bucket"), engine::HttpOptions{2.0, 30.0}),
        host_.GetRuntime().Queue());
    auto first = store->GetFile(store->Reference("slow"), folder_ / "a.mp4");
    auto queued = store->GetMetadata(store->Reference("slow"));
    // Both tasks are still pending and outlive the store, so its destruction has to end them;
    // otherwise the Finish calls below would wait in vain.
    store.reset();
    Finish(first);
    Finish(queued);
    EXPECT_THROW(first.GetResult(), engine::OperationCanceled);
    EXPECT_THROW(queued.GetResult(), engine::OperationCanceled);
    EXPECT_FALSE(fs::exists(folder_ / "a.mp4.part"));
}

// At quit the app must see its downloads end before its services go: once Shutdown returns, the ends are in
// the queue, so one drain (no waiting for the workers) completes them, and a later request ends cancelled.
TEST_F(HttpStore, ShutdownHandsBackEveryRequestBeforeItReturns) {
    server_.Serve("/bucket/slow", Route::Body(Pattern(100000)).Stall(5000));
    auto first = store_.GetFile(store_.Reference("slow"), folder_ / "a.mp4");
    auto queued = store_.GetMetadata(store_.Reference("slow"));
    host_.RunFrames(2);
    store_.Shutdown();
    host_.GetRuntime().Queue().Drain();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_THROW(first.GetResult(), engine::OperationCanceled);
    EXPECT_THROW(queued.GetResult(), engine::OperationCanceled);
    EXPECT_FALSE(fs::exists(folder_ / "a.mp4.part"));

    auto late = store_.GetMetadata(store_.Reference("slow"));
    Finish(late);
    EXPECT_THROW(late.GetResult(), engine::OperationCanceled);
}

TEST_F(HttpStore, RefusedConnectionFails) {
    uint16_t port;
    {
        // Takes a port that was really open and closes it again, so the connection is refused
        // without relying on a fixed port number.
        LoopbackHttpServer gone;
        port = gone.Port();
    }
    FileStore store(std::make_unique<engine::HttpBackend>("http://127.0.0.1:" + std::to_string(port)),
                    host_.GetRuntime().Queue());
    auto size = store.GetMetadata(store.Reference("x"));
    EXPECT_FALSE(FailureOf(size).empty());
}

TEST_F(HttpStore, PathSegmentsAreEscaped) {
    // The space becomes %20 and the question mark %3F, which unescaped would begin a query; the
    // slashes between segments stay. Any other spelling misses this route, and the request fails.
    server_.Serve("/bucket/Android/EN/a%20b%3F.mp4", Route::Body("x"));
    auto size = store_.GetMetadata(store_.Reference("Android/EN/a b?.mp4"));
    Finish(size);
    EXPECT_EQ(size.GetResult(), 1);
}

TEST_F(HttpStore, RequestsToOneServerShareOneConnection) {
    server_.Serve("/bucket/a", Route::Body(Pattern(3000)));
    server_.Serve("/bucket/b", Route::Body(Pattern(4000)));
    auto sizeA = store_.GetMetadata(store_.Reference("a"));
    auto sizeB = store_.GetMetadata(store_.Reference("b"));
    auto fileA = store_.GetFile(store_.Reference("a"), folder_ / "a.mp4");
    auto bytesB = store_.GetBytes(store_.Reference("b"));
    // Requests run in the order they were made and this one was made last, so the two sizes have
    // arrived by now and sizeB can be read without a Finish of its own.
    Finish(bytesB);
    Finish(fileA);
    EXPECT_EQ(sizeB.GetResult(), 4000);
    EXPECT_EQ(bytesB.GetResult().size(), 4000u);
    EXPECT_EQ(server_.Requests().size(), 4u);
    // HEAD and GET requests alike must reuse the connection, even when the one before carried a
    // body.
    EXPECT_EQ(server_.Connections(), 1u);

    // An answer that ends by closing its connection costs the next request a new one, and nothing else.
    server_.Serve("/bucket/closing", Route::Body(Pattern(500)).WithoutLength());
    // Without a stated length, only the closing of the connection marks the end of the body, so
    // that connection cannot be used again.
    auto closing = store_.GetBytes(store_.Reference("closing"));
    Finish(closing);
    auto again = store_.GetMetadata(store_.Reference("a"));
    Finish(again);
    EXPECT_EQ(again.GetResult(), 3000);
    EXPECT_EQ(server_.Connections(), 2u);
}

TEST_F(HttpStore, QueuedFilesStopBehindAFailureAndAfterACancelButFinishTheOneBegun) {
    const std::string body = Pattern(20000);
    // Holds back the answer for "held" until the test opens it, so the cancel is sure to come
    // while that file is in progress.
    auto gate = std::make_shared<LoopbackHttpServer::Gate>();
    server_.Serve("/bucket/ok", Route::Body(body));
    server_.Serve("/bucket/held", Route::Body(body).Hold(5000, gate));
    server_.Serve("/bucket/cut", Route::Body(body).Cut(100));
    struct Case {
        const char* name;
        std::vector<const char*> paths;
        bool cancelWhileHeld;
        std::vector<const char*> outcomes;  // "ok", "failed" or "skipped", per file
    };
    const Case cases[] = {
        {"a failure ends the files behind it", {"ok", "cut", "ok", "ok"}, false, {"ok", "failed", "skipped", "skipped"}},
        {"a cancel ends the files not begun", {"ok", "held", "ok"}, true, {"ok", "ok", "skipped"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps one case's files from satisfying the next one's existence
        // checks.
        const fs::path folder = folder_ / ("case" + std::to_string(n++));
        fs::create_directories(folder);
        // The server's list keeps the requests of earlier cases, so waiting needs a starting
        // count. In the second case it is 2, and the wait ends at 4, when both "ok" and "held"
        // have been asked for.
        const size_t asked = server_.Requests().size();
        std::vector<FileStore::FileRequest> requests;
        for (size_t i = 0; i < c.paths.size(); ++i)
            requests.push_back({store_.Reference(c.paths[i]), folder / (std::to_string(i) + ".mp4"), -1, {}});
        engine::CancellationTokenSource cancel;
        auto files = store_.GetFiles(std::move(requests), cancel.Token());
        if (c.cancelWhileHeld) {
            ASSERT_TRUE(testing_support::RunUntilWithWorkers(host_, [&] { return server_.Requests().size() >= asked + 2; }));
            // Must come before the gate opens; the other way round, the held file could finish and
            // the third one begin before the cancel is seen.
            cancel.Cancel();
            gate->Open();
        }
        for (size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(i);
            Finish(files[i]);
            std::string outcome = "ok";
            try {
                files[i].GetResult();
            } catch (const engine::OperationCanceled&) {
                outcome = "skipped";
            } catch (const CloudError&) {
                outcome = "failed";
            }
            // After the cancel the held file must still end as "ok", since it had begun; only the
            // one behind it is skipped.
            EXPECT_EQ(outcome, c.outcomes[i]);
            auto target = folder / (std::to_string(i) + ".mp4");
            // A target exists for a file that succeeded and for no other, so skipped and failed
            // files leave nothing under their names.
            EXPECT_EQ(fs::exists(target), outcome == "ok");
            if (outcome == "ok") {
                EXPECT_TRUE(TempFolder::Read(target) == body);
            }
        }
        for (auto& e : fs::directory_iterator(folder)) EXPECT_NE(e.path().extension(), ".part");
    }
    // Nothing was asked for behind the failure or after the cancel.
    std::vector<std::string> asked;
    for (auto& r : server_.Requests()) asked.push_back(r.path);
    // Seven files were queued, yet only four requests went out: "ok" and "cut" from the first
    // case, "ok" and "held" from the second.
    EXPECT_EQ(asked, (std::vector<std::string>{"/bucket/ok", "/bucket/cut", "/bucket/ok", "/bucket/held"}));
}
