/*
 * Exercises the service that copies clips from a storage bucket to local files, against a loopback
 * HTTP server whose answers can be cut, held or left out. A request looks for its clips on disk,
 * and if some are missing it needs a connection, asks for their sizes and downloads them one after
 * another, raising events and progress on the main thread. The fixture records those signals and
 * steps frames until a task ends. A request ends as true, as false or as an exception, and the
 * tests pin down which outcome goes with which situation and what remains on disk.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/FirebaseServices/ClipBucket.h"
#include "app/support/ClipServiceFakes.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "engine/cloud/CloudError.h"

namespace fs = std::filesystem;
using app::FirebaseStorageService;
using testing_support::ClipBucket;
using testing_support::FakeInternet;
using testing_support::FakeLanguage;
using testing_support::RunFramesUntil;
using testing_support::TempFolder;
using Route = testing_support::LoopbackHttpServer::Route;

namespace {

// Everything the views and the cartoon see of one service: its events, in order, and the progress reports.
struct Observed {
    std::vector<std::string> events;
    std::vector<app::DownloadingProgress> reports;
    // Address of the first progress record; the subscriber below fails the test if a later report
    // arrives in a different object.
    const app::DownloadingProgress* record = nullptr;
    bool offMainThread = false;
};

class StorageDownloads : public ::testing::Test {
protected:
    // Takes the constructing thread as the main one; each handler compares its own thread with it,
    // so a signal raised from a download thread is caught.
    StorageDownloads() : service_(language_, internet_, bucket_.Settings()) {
        mainThread_ = std::this_thread::get_id();
        subs_.push_back(service_.OnStart.Subscribe([this] { Note("OnStart"); }));
        subs_.push_back(service_.Onfinished.Subscribe([this] { Note("Onfinished"); }));
        subs_.push_back(service_.OnInternetConnectionFailed.Subscribe([this] { Note("OnInternetConnectionFailed"); }));
        subs_.push_back(service_.DownloadingProgress.Subscribe([this](const app::DownloadingProgress& p) {
            if (std::this_thread::get_id() != mainThread_) seen_.offMainThread = true;
            if (seen_.record && seen_.record != &p) ADD_FAILURE() << "progress came in another record";
            seen_.record = &p;
            // Copied, because the reports share one record whose numbers change between them; a
            // pointer would show only the last state.
            seen_.reports.push_back(p);
        }));
    }

    void Note(const char* e) {
        if (std::this_thread::get_id() != mainThread_) seen_.offMainThread = true;
        seen_.events.emplace_back(e);
    }

    template <typename T>
    void Finish(engine::Task<T>& task) {
        ASSERT_TRUE(RunFramesUntil(host_, [&] { return task.IsCompleted(); })) << "the request did not end";
    }
    bool Result(engine::Task<bool>& task) {
        Finish(task);
        return task.GetResult();
    }
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (auto& r : bucket_.Server().Requests()) out.push_back(r.method + " " + r.path);
        return out;
    }
    static bool NoPartFiles(const fs::path& folder) {
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".part") return false;
        return true;
    }

    engine::TestHost host_;
    ClipBucket bucket_;
    FakeLanguage language_;
    FakeInternet internet_;
    FirebaseStorageService service_;
    Observed seen_;
    // Declared after service_, so the subscriptions are dropped before the service they belong to.
    std::vector<engine::Subscription> subs_;
    std::thread::id mainThread_;
};

}  // namespace

TEST_F(StorageDownloads, PresentClipsNeedNoNetworkNoWaitAndNoEvent) {
    TempFolder::Write(bucket_.Local("Fribi_1"), "clip");
    TempFolder::Write(bucket_.Local("Pomsy_1"), "clip");
    internet_.online = false;
    auto task = service_.LoadFilesToLocal({"Fribi_1", "Pomsy_1"}, false);
    // No frame has been stepped yet: with both clips on disk the task is complete when the call
    // returns, and being offline makes no difference.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_TRUE(seen_.events.empty());
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(host_.Logs().CountContaining("already exist in"), 2u);
    EXPECT_TRUE(host_.Logs().Contains("File Fribi_1_EN.mp4 already exist in " + bucket_.Local("Fribi_1").string()));
}

TEST_F(StorageDownloads, OfflineWithAClipMissingFailsAndAsksForTheNoConnectionView) {
    bucket_.Add("Fribi_1", 100);
    internet_.online = false;
    auto task = service_.LoadFileToLocal("Fribi_1", false);
    // Being offline before a batch begins is an ordinary false, not an exception, and OnStart is
    // not raised although this is a foreground request.
    EXPECT_FALSE(Result(task));
    EXPECT_EQ(seen_.events, (std::vector<std::string>{"OnInternetConnectionFailed"}));
    EXPECT_TRUE(host_.Logs().Contains(engine::LogLevel::Error, "LoadFilesToLocal. Has no connection."));
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(service_.IsLoading());
}

TEST_F(StorageDownloads, DownloadsMissingClipsInOrderWithProgressOfTheWholeBatch) {
    std::string first = bucket_.Add("Fribi_1", 100);
    std::string second = bucket_.Add("Pomsy_1", 300);
    TempFolder::Write(bucket_.Local("Fribi_2"), "kept");
    // The bucket also has this clip with other content, so fetching it by mistake would replace
    // "kept" and show up in the requests.
    bucket_.Add("Fribi_2", 50);

    auto task = service_.LoadFilesToLocal({"Fribi_1", "Fribi_2", "Pomsy_1"}, true);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(service_.IsLoading() || !task.IsCompleted());
    EXPECT_TRUE(Result(task));

    EXPECT_EQ(TempFolder::Read(bucket_.Local("Fribi_1")), first);
    EXPECT_EQ(TempFolder::Read(bucket_.Local("Pomsy_1")), second);
    EXPECT_EQ(TempFolder::Read(bucket_.Local("Fribi_2")), "kept");
    // Both sizes are asked for before the first download, which is how the total of 100 + 300 =
    // 400 is known from the first report on; the clip already on disk gets no request at all.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"HEAD /bucket/Android/EN/Fribi_1_EN.mp4",
                                                    "HEAD /bucket/Android/EN/Pomsy_1_EN.mp4",
                                                    "GET /bucket/Android/EN/Fribi_1_EN.mp4",
                                                    "GET /bucket/Android/EN/Pomsy_1_EN.mp4"}));
    // A background batch opens no loading view, but says when it is done.
    EXPECT_EQ(seen_.events, (std::vector<std::string>{"Onfinished"}));
    ASSERT_FALSE(seen_.reports.empty());
    int64_t last = 0;
    for (auto& r : seen_.reports) {
        EXPECT_EQ(r.TotalBytes, 400);
        EXPECT_GE(r.DownloadedBytes, last);
        last = r.DownloadedBytes;
    }
    EXPECT_EQ(last, 400);
    EXPECT_FLOAT_EQ(seen_.reports.back().Percent(), 100.0f);
    EXPECT_FALSE(seen_.offMainThread);
    EXPECT_FALSE(service_.IsLoading());
}

// A clip that appears while its batch asks for the sizes (another batch, a copy by hand) is not fetched, and
// its bytes leave the batch's total: the progress still ends at 100%.
TEST_F(StorageDownloads, AClipThatAppearsMeanwhileLeavesTheTotalAndProgressEndsAtAHundred) {
    bucket_.Add("Fribi_1", 100);
    bucket_.Add("Pomsy_1", 300);
    auto task = service_.LoadFilesToLocal({"Fribi_1", "Pomsy_1"}, true);
    // Written after the call but before any frame is stepped, when the batch has already counted
    // this clip as missing. Its 300 bytes come off the 400, leaving a total of 100.
    TempFolder::Write(bucket_.Local("Pomsy_1"), "copied");
    EXPECT_TRUE(Result(task));
    EXPECT_EQ(TempFolder::Read(bucket_.Local("Pomsy_1")), "copied");
    ASSERT_FALSE(seen_.reports.empty());
    EXPECT_EQ(seen_.reports.back().TotalBytes, 100);
    EXPECT_FLOAT_EQ(seen_.reports.back().Percent(), 100.0f);
}

// A part file left by a run that was killed or quit mid-download is removed when the app starts; other
// files of the data folder stay.
TEST_F(StorageDownloads, APartFileLeftByAnEarlierRunIsRemovedAtStart) {
    fs::path part = bucket_.Local("Fribi_1");
    part += ".part";
    TempFolder::Write(part, "half a clip");
    fs::path other = bucket_.Local("Pomsy_1").parent_path() / "notes.part";
    TempFolder::Write(other, "not ours");
    TempFolder::Write(bucket_.Local("Pomsy_1"), "clip");
    // Building a second service over the same folder stands for a restart; the clean-up happens in
    // its constructor, as no frame runs before the checks. The part file named after a clip goes,
    // while notes.part has the extension but not the name and stays.
    FirebaseStorageService restarted(language_, internet_, bucket_.Settings());
    EXPECT_FALSE(fs::exists(part));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(bucket_.Local("Pomsy_1")));
}

// A failing file in the middle of three: what the batch gives back, which files it leaves, and whether it
// says it finished.
TEST_F(StorageDownloads, AFailingFileEndsTheBatchAsItShould) {
    struct Case {
        const char* name;
        std::function<void(ClipBucket&)> serveMiddle;
        bool throws;
        bool lastDownloaded;
        // Bytes of the second and third clip that count in the batch; the first clip's 100 are
        // added at the check. For the 404 case that is 300 + 100 = 400, since a clip whose size
        // cannot be read is left out of the total.
        int64_t total;
    };
    const Case cases[] = {
        {"connection cut mid-file",
         [](ClipBucket& b) {
             b.Add("Fribi_2", 200000);
             b.Serve("Fribi_2", Route::File(b.Object("Fribi_2")).Cut(70000));
         },
         true, false, 200000 + 300},
        {"missing from the store (404)", [](ClipBucket&) {}, false, true, 300},
        {"over the size limit", [](ClipBucket& b) { b.AddSparse("Fribi_2", FirebaseStorageService::MaxDownloadBytes + 1); },
         true, false, FirebaseStorageService::MaxDownloadBytes + 1 + 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClipBucket bucket;
        FirebaseStorageService service(language_, internet_, bucket.Settings());
        std::vector<std::string> events;
        int64_t total = -1;
        auto a = service.Onfinished.Subscribe([&] { events.push_back("Onfinished"); });
        auto p = service.DownloadingProgress.Subscribe([&](const app::DownloadingProgress& r) { total = r.TotalBytes; });
        bucket.Add("Fribi_1", 100);
        c.serveMiddle(bucket);
        bucket.Add("Fribi_3", 300);

        auto task = service.LoadFilesToLocal({"Fribi_1", "Fribi_2", "Fribi_3"}, true);
        Finish(task);
        if (c.throws) {
            // A failure during the download stage leaves through the task as a CloudError, without
            // Onfinished and without fetching the third clip. A clip the store does not have
            // merely drops out: the rest are fetched, Onfinished comes, and the result is false.
            EXPECT_THROW(task.GetResult(), engine::CloudError);
            EXPECT_TRUE(events.empty());
        } else {
            EXPECT_FALSE(task.GetResult()) << "a clip is still missing";
            EXPECT_EQ(events, (std::vector<std::string>{"Onfinished"}));
            EXPECT_TRUE(host_.Logs().Contains(engine::LogLevel::Error, "Get meta data for Fribi_2_EN.mp4 failed with exception :"));
        }
        EXPECT_EQ(total, c.total + 100);
        EXPECT_TRUE(fs::exists(bucket.Local("Fribi_1")));
        EXPECT_FALSE(fs::exists(bucket.Local("Fribi_2")));
        EXPECT_EQ(fs::exists(bucket.Local("Fribi_3")), c.lastDownloaded);
        EXPECT_TRUE(NoPartFiles(bucket.Data()));
        EXPECT_FALSE(service.IsLoading()) << "later requests must not be blocked";
    }
}

TEST_F(StorageDownloads, GoingOfflineBetweenTwoFilesFailsTheBatchAndTheNextRequestReportsNoConnection) {
    std::string first = bucket_.Add("Fribi_1", 5000);
    bucket_.Add("Fribi_2", 5000);
    // The second file's connection drops before its first byte (the store may ask for it before the main
    // thread hears of the first one's end); the device goes offline as the first file ends.
    bucket_.Serve("Fribi_2", Route::File(bucket_.Object("Fribi_2")).Cut(0));
    auto cut = service_.DownloadingProgress.Subscribe([this](const app::DownloadingProgress& p) {
        // 5000 bytes is exactly the first file's size, so this fires as that file ends; the online
        // check keeps it from running twice.
        if (p.DownloadedBytes == 5000 && internet_.online) {
            internet_.online = false;
            bucket_.StopServer();
        }
    });
    auto task = service_.LoadFilesToLocal({"Fribi_1", "Fribi_2"}, false);
    Finish(task);
    // Losing the network inside a running batch is an exception, while the new request below, made
    // when already offline, ends as false with the no-connection event.
    EXPECT_THROW(task.GetResult(), engine::CloudError);
    EXPECT_EQ(TempFolder::Read(bucket_.Local("Fribi_1")), first);
    EXPECT_FALSE(fs::exists(bucket_.Local("Fribi_2")));
    EXPECT_TRUE(NoPartFiles(bucket_.Data()));
    EXPECT_FALSE(service_.IsLoading());

    seen_.events.clear();
    auto again = service_.LoadFilesToLocal({"Fribi_1", "Fribi_2"}, false);
    EXPECT_FALSE(Result(again));
    EXPECT_EQ(seen_.events, (std::vector<std::string>{"OnInternetConnectionFailed"}));
}

TEST_F(StorageDownloads, ARequestDuringABatchWaitsForItAndSaysWhetherItsOwnClipsArePresent) {
    bucket_.Add("Fribi_1", 3000);
    bucket_.Add("Fribi_2", 3000);
    bucket_.Add("Pomsy_1", 3000);
    // Asked for in one frame, all three end their first wait together, and the first one starts the batch.
    auto running = service_.LoadFilesToLocal({"Fribi_1", "Fribi_2"}, true);
    auto covered = service_.LoadFileToLocal("Fribi_2", false);
    auto notCovered = service_.LoadFileToLocal("Pomsy_1", true);
    ASSERT_TRUE(RunFramesUntil(host_, [&] { return covered.IsCompleted() && notCovered.IsCompleted(); }));
    ASSERT_TRUE(running.IsCompleted());
    EXPECT_TRUE(running.GetResult());
    EXPECT_TRUE(covered.GetResult());
    // A waiting request starts no batch of its own: when the running one ends it only reports
    // whether its clips are on disk.
    EXPECT_FALSE(notCovered.GetResult()) << "the running batch did not fetch this clip";
    EXPECT_FALSE(fs::exists(bucket_.Local("Pomsy_1")));
    // The foreground request asks for the loading view twice, the background one once.
    EXPECT_EQ(std::count(seen_.events.begin(), seen_.events.end(), "OnStart"), 3);
    EXPECT_EQ(std::count(seen_.events.begin(), seen_.events.end(), "Onfinished"), 1);
}

TEST_F(StorageDownloads, CancelDuringTheSecondFileKeepsItAndSkipsTheRest) {
    bucket_.Add("Fribi_1", 4000);
    bucket_.Add("Fribi_2", 200000);
    bucket_.Add("Fribi_3", 4000);
    // The second file stops half-way until the cancel has been asked for.
    auto gate = std::make_shared<testing_support::LoopbackHttpServer::Gate>();
    bucket_.Serve("Fribi_2", Route::File(bucket_.Object("Fribi_2")).Hold(100000, gate));
    auto cancel = service_.DownloadingProgress.Subscribe([this, gate](const app::DownloadingProgress& p) {
        // 104000 bytes are the whole first file plus the half of the second that is sent before
        // the hold. The cancel has to come before the gate opens, or the remaining bytes could
        // arrive first and the third file start uncancelled.
        if (p.DownloadedBytes < 4000 + 100000) return;
        service_.CancelDownload();
        gate->Open();
    });
    auto task = service_.LoadFilesToLocal({"Fribi_1", "Fribi_2", "Fribi_3"}, false);
    EXPECT_FALSE(Result(task)) << "a cancelled batch leaves a clip missing";
    EXPECT_TRUE(fs::exists(bucket_.Local("Fribi_1")));
    // The cancel takes effect between files: the one under way is finished to its full length, and
    // the batch still raises Onfinished although its result is false.
    EXPECT_EQ(fs::file_size(bucket_.Local("Fribi_2")), 200000u);
    EXPECT_FALSE(fs::exists(bucket_.Local("Fribi_3")));
    EXPECT_EQ(seen_.events, (std::vector<std::string>{"OnStart", "Onfinished"}));
    EXPECT_FALSE(service_.IsLoading());

    // A cancel belongs to its batch: the next one runs to its end.
    auto next = service_.LoadFileToLocal("Fribi_3", true);
    // The cancelling subscription is still active, but this batch is 4000 bytes long and stays
    // below its threshold of 104000.
    EXPECT_TRUE(Result(next));
}

TEST_F(StorageDownloads, ALanguageChangeLooksForTheNewLanguagesClips) {
    bucket_.Add("Pomsy_1", 100, "EN");
    std::string uk = bucket_.Add("Pomsy_1", 200, "UK");
    auto en = service_.LoadFileToLocal("Pomsy_1", true);
    EXPECT_TRUE(Result(en));
    language_.name = "UK";
    // The changed language counts at once, with no notice to the service, and the English copy on
    // disk does not pass for the new language's clip.
    EXPECT_FALSE(service_.CheckFileExist("Pomsy_1"));
    auto task = service_.LoadFileToLocal("Pomsy_1", true);
    EXPECT_TRUE(Result(task));
    EXPECT_EQ(TempFolder::Read(bucket_.Local("Pomsy_1", "UK")), uk);
    EXPECT_TRUE(fs::exists(bucket_.Local("Pomsy_1", "EN")));
    EXPECT_EQ(service_.Language(), "UK");
}

TEST_F(StorageDownloads, ARepeatedNameFailsBeforeAnythingIsAskedFor) {
    bucket_.Add("Fribi_1", 100);
    auto task = service_.LoadFilesToLocal({"Fribi_1", "Fribi_1"}, false);
    Finish(task);
    // The call itself returns normally; the exception is held by the task until its result is
    // read.
    EXPECT_THROW(task.GetResult(), std::invalid_argument);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(service_.IsLoading());
}

// The cartoon clears the loading flag when it stops, and the next request starts a batch beside the one
// still running: the same clip must not be written by both at once.
TEST_F(StorageDownloads, ABatchStartedBesideAnotherNeverWritesTheSameClipTwice) {
    std::string body = bucket_.Add("Fribi_1", 400000);
    bucket_.Add("Pomsy_1", 1000);
    auto older = service_.LoadFileToLocal("Fribi_1", true);
    // Waits for the first progress report, so the older batch has begun its download when the flag
    // is cleared.
    ASSERT_TRUE(RunFramesUntil(host_, [&] { return !seen_.reports.empty(); }));
    service_.DisableLoading();
    auto newer = service_.LoadFilesToLocal({"Fribi_1", "Pomsy_1"}, true);
    ASSERT_TRUE(RunFramesUntil(host_, [&] { return older.IsCompleted() && newer.IsCompleted(); }));
    EXPECT_TRUE(older.GetResult());
    // The newer batch also succeeds, as the clip fetched by the older one is on disk by the time
    // it ends.
    EXPECT_TRUE(newer.GetResult());
    EXPECT_EQ(TempFolder::Read(bucket_.Local("Fribi_1")), body);
    int gets = 0;
    // Only downloads are counted, since the newer batch may well have asked for the size of the
    // same clip.
    for (auto& r : Requests()) gets += r == "GET /bucket/Android/EN/Fribi_1_EN.mp4";
    EXPECT_EQ(gets, 1);
    EXPECT_FALSE(service_.IsLoading());
}
