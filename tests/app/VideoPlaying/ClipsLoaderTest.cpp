/*
 * Drives the clip loader with a local folder playing the remote bucket, and checks which files
 * arrive, which events are raised and how long the loading state holds. The loader works through a
 * storage service fed by a fake language and a fake connection, so a test goes offline or changes
 * language by setting a field. Loads are tasks moved on by frames; their events are written to one
 * list, so the order between different events can be compared.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/support/ClipServiceFakes.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "engine/testing/TestHost.h"

namespace fs = std::filesystem;
using app::ClipNames;
using testing_support::RunFramesUntil;

namespace {

// A folder bucket holding every clip of EN, the onboarding ones too, and an empty data folder.
class Loader : public ::testing::Test {
protected:
    Loader() {
        // mkdtemp replaces the X's in place, hence the writable string. Each test gets a folder of
        // its own, so runs side by side do not share files.
        std::string pattern = (fs::temp_directory_path() / "berryland-loader-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "bucket" / "Android" / "EN");
        // With the onboarding clips in the bucket as well, their absence from the data folder
        // later can only be the loader's choice.
        for (auto name : app::EnumNames<app::ClipNames>::Names)
            std::ofstream(root_ / "bucket" / "Android" / "EN" / (std::string(name) + "_EN.mp4")) << name;
        storage_ = std::make_unique<app::FirebaseStorageService>(
            language_, internet_, app::ClipServicesSettings{root_ / "data", (root_ / "bucket").string(), ""});
        loader_ = std::make_unique<app::ClipsLoader>(*storage_);
        loader_->Initialize();
        subs_.push_back(loader_->OnLoadingStarted.Subscribe([this] { events_.push_back("OnLoadingStarted"); }));
        subs_.push_back(loader_->OnLoadingFinished.Subscribe([this] { events_.push_back("OnLoadingFinished"); }));
        subs_.push_back(loader_->OnInternetConnectionFailed.Subscribe(
            [this] { events_.push_back("OnInternetConnectionFailed"); }));
    }
    // Taken apart against the order of making: the handlers that write to events_, the loader, the
    // storage it was built on, and last the folder they worked in.
    ~Loader() override {
        subs_.clear();
        loader_.reset();
        storage_.reset();
        fs::remove_all(root_);
    }

    std::vector<std::string> Downloaded() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(root_ / "data")) names.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to be comparable.
        // Anything else left in the folder would show up in the list too.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Waits for a load that should succeed; a failed one throws from GetResult. A test that
    // expects a failure therefore has to wait by itself.
    void Finish(engine::Task<>& task) {
        ASSERT_TRUE(RunFramesUntil(host_, [&] { return task.IsCompleted(); }));
        task.GetResult();
    }

    engine::TestHost host_;
    fs::path root_;
    testing_support::FakeLanguage language_;
    testing_support::FakeInternet internet_;
    std::unique_ptr<app::FirebaseStorageService> storage_;
    std::unique_ptr<app::ClipsLoader> loader_;
    std::vector<std::string> events_;
    std::vector<engine::Subscription> subs_;
};

}  // namespace

TEST_F(Loader, LoadAllFetchesTheTwentyFourCartoonClipsAndNeverTheOnboardingOnes) {
    // The addresses of the two records are kept just to compare them: equal ones mean that the
    // loader passes the storage's record on and does not copy it.
    const app::DownloadingProgress* relayed = nullptr;
    const app::DownloadingProgress* original = nullptr;
    auto a = loader_->DownloadingProgress.Subscribe([&](const app::DownloadingProgress& p) { relayed = &p; });
    auto b = storage_->DownloadingProgress.Subscribe([&](const app::DownloadingProgress& p) { original = &p; });

    auto task = loader_->LoadAll();
    // No frame has run yet, so the loading state must be set within the call itself.
    EXPECT_TRUE(loader_->IsLoading());
    Finish(task);
    EXPECT_TRUE(loader_->IsLoaded());
    EXPECT_FALSE(loader_->IsLoading());

    std::vector<std::string> expected;
    for (auto clip : app::ClipsLoader::LoadableClips()) expected.push_back(std::string(ToString(clip)) + "_EN.mp4");
    std::sort(expected.begin(), expected.end());
    // Of the 28 enum values, None and the three onboarding clips take 0 to 3, which leaves 4 to
    // 27, or 24 clips.
    EXPECT_EQ(expected.size(), 24u);
    EXPECT_EQ(Downloaded(), expected);
    EXPECT_EQ(app::ClipsLoader::LoadableClips().front(), ClipNames::Fribi_1);
    EXPECT_EQ(app::ClipsLoader::LoadableClips().back(), ClipNames::Interactive_SelectTheBestLocationForTheBunny_3);
    EXPECT_EQ(events_, (std::vector<std::string>{"OnLoadingStarted", "OnLoadingFinished"}));
    ASSERT_NE(relayed, nullptr);
    EXPECT_EQ(relayed, original) << "the views read the storage's own record";
    EXPECT_TRUE(loader_->ClipLoaded(ClipNames::Pomsy_4));
    EXPECT_FALSE(loader_->ClipLoaded(ClipNames::Onboarding1));
}

TEST_F(Loader, IsLoadingHoldsWhileAnyLoadRuns) {
    // With its file already there, the list load below has nothing to fetch and can end without a
    // frame.
    std::ofstream(root_ / "data" / "Pomsy_1_EN.mp4") << "present";
    auto all = loader_->LoadFirst();
    // A list load that ends at once, and a single load that is dropped because a load runs.
    auto list = loader_->LoadClip(std::vector<ClipNames>{ClipNames::Pomsy_1}, true);
    auto single = loader_->LoadClip(ClipNames::Fribi_5, true);
    EXPECT_TRUE(list.IsCompleted());
    EXPECT_TRUE(single.IsCompleted());
    // The list load has already ended here. A plain flag cleared by whichever load ends first
    // would read false.
    EXPECT_TRUE(loader_->IsLoading()) << "LoadFirst still runs";
    Finish(all);
    EXPECT_FALSE(loader_->IsLoading());
    EXPECT_TRUE(loader_->IsLoaded());
    EXPECT_FALSE(loader_->ClipLoaded(ClipNames::Fribi_5)) << "the dropped single load fetched nothing";
    EXPECT_TRUE(host_.Logs().Contains("Load Clip"));
}

TEST_F(Loader, OfflineTheLoaderAsksForTheNoConnectionViewAndIsNotLoaded) {
    internet_.online = false;
    auto task = loader_->LoadAll();
    Finish(task);
    EXPECT_FALSE(loader_->IsLoaded());
    EXPECT_FALSE(loader_->IsLoading());
    // No start is announced offline, but the finish still is, so a listener waiting for the end is
    // not left hanging. The task itself ends without throwing.
    EXPECT_EQ(events_, (std::vector<std::string>{"OnInternetConnectionFailed", "OnLoadingFinished"}));
    EXPECT_TRUE(Downloaded().empty());

    // The no-connection view's try-again, once the network is back.
    internet_.online = true;
    events_.clear();
    auto again = loader_->LoadAll();
    Finish(again);
    EXPECT_TRUE(loader_->IsLoaded());
}

TEST_F(Loader, AFailingLoadStillEndsIsLoading) {
    // The same clip twice in one list is refused with invalid_argument. The wait is written out
    // because Finish would let the exception escape before the check.
    auto task = loader_->LoadClip(std::vector<ClipNames>{ClipNames::Fribi_1, ClipNames::Fribi_1}, false);
    ASSERT_TRUE(RunFramesUntil(host_, [&] { return task.IsCompleted(); }));
    EXPECT_THROW(task.GetResult(), std::invalid_argument);
    EXPECT_FALSE(loader_->IsLoading());
}

TEST_F(Loader, ALanguageChangeStartsNoDownload) {
    language_.name = "UK";
    // Frames enough for a download set off by the change to show itself.
    host_.RunFrames(120);
    EXPECT_TRUE(Downloaded().empty());
    EXPECT_FALSE(loader_->IsLoading());
    EXPECT_FALSE(storage_->IsLoading());
}
