#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cartoons/InteractiveClipNames.h"
#include "MapChild.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "UI/Views/ViewService.h"
#include "app/Fakes/FakePlatform.h"
#include "app/FirebaseServices/ClipBucket.h"
#include "app/support/ClipServiceFakes.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;
namespace fs = std::filesystem;

namespace {

// A second run's launch: the onboarding is done, so the app opens on the map; the clips come from a
// loopback bucket holding every clip of EN.
struct SecondRun {
    engine::TestHost host;
    testing_support::ClipBucket bucket;
    FakePorts fakes;
    std::unique_ptr<Application> application;

    explicit SecondRun(bool online) {
        // The clips a cartoon opens are the built ones; the others are stand-ins of 3000 bytes.
        for (auto clip : ClipsLoader::LoadableClips()) {
            std::string stem(ToString(clip));
            fs::path built = fs::path(BERRYLAND_BUCKET_DIR) / "Android" / "EN" / (stem + "_EN.mp4");
            if (fs::exists(built)) {
                fs::create_directories(bucket.Object(stem).parent_path());
                fs::copy_file(built, bucket.Object(stem), fs::copy_options::overwrite_existing);
                bucket.Serve(stem, testing_support::LoopbackHttpServer::Route::File(bucket.Object(stem)));
            } else {
                bucket.Add(stem, 3000);
            }
        }
        ApplicationPorts ports;
        fakes = FakePorts::Make(ports);
        fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
        fakes.device->reachable = online;
        ports.cloud.clips = bucket.Settings();
        application = std::make_unique<Application>(host.GetRuntime(), std::move(ports));
    }
    bool Present(ClipNames clip) { return fs::exists(bucket.Local(std::string(ToString(clip)))); }
    std::vector<std::string> Downloads() {
        std::vector<std::string> got;
        for (auto& r : bucket.Server().Requests())
            if (r.method == "GET") got.push_back(r.path.substr(r.path.rfind('/') + 1));
        return got;
    }
    bool OnMap() { return MapChild::OnTheMap(); }
};

std::string File(ClipNames clip) { return std::string(ToString(clip)) + "_EN.mp4"; }

}  // namespace

// The map fetches the first clips quietly; the cartoon opened from it prepares its parts in play order: the
// first clip is there already, and while it plays the question after it fetches its three answer clips, which
// land in the data folder whole.
TEST(Scenario, TheMapAndTheCartoonDownloadTheirClipsIntoTheDataFolder) {
    SecondRun run(true);
    ASSERT_TRUE(run.host.RunUntil([&] { return run.OnMap(); }, 10.0));
    ASSERT_TRUE(testing_support::RunFramesUntil(
        run.host, [&] { return run.Present(ClipNames::Fribi_1) && run.Present(ClipNames::Pomsy_1); }));
    EXPECT_EQ(run.Downloads(), (std::vector<std::string>{File(ClipNames::Fribi_1), File(ClipNames::Pomsy_1)}));
    EXPECT_EQ(run.application->Resolve<ViewService>().CurrentView(), ViewNames::None) << "a quiet download";

    auto& loader = run.application->Resolve<ClipsLoader>();
    ASSERT_TRUE(testing_support::RunFramesUntil(run.host, [&] { return !loader.IsLoading(); }));
    engine::InputScript taps(run.host);
    ASSERT_TRUE(MapChild(run.host, taps).StartCartoon(CartoonNames::FriboFull));
    auto& machine = run.application->Resolve<AppStateMachine>();
    ASSERT_TRUE(run.host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Cartoon; }, 5.0));

    std::vector<std::string> expected{File(ClipNames::Fribi_1), File(ClipNames::Pomsy_1)};
    for (auto clip : InteractiveClipNames::Of(InteractiveNames::WhoEatsRaspberries)) expected.push_back(File(clip));
    ASSERT_TRUE(testing_support::RunFramesUntil(
        run.host, [&] { return run.Downloads().size() >= expected.size() && !loader.IsLoading(); }));
    EXPECT_EQ(run.Downloads(), expected);
    for (auto clip : InteractiveClipNames::Of(InteractiveNames::WhoEatsRaspberries)) {
        std::string stem(ToString(clip));
        EXPECT_EQ(fs::file_size(run.bucket.Local(stem)), fs::file_size(run.bucket.Object(stem))) << stem;
    }
    for (auto& e : fs::directory_iterator(run.bucket.Data())) EXPECT_NE(e.path().extension(), ".part");
}

// Offline, the map's request finds the clips missing and the no-connection view opens; nothing is asked of
// the bucket and nothing is written.
TEST(Scenario, OfflineTheMapsDownloadOpensTheNoConnectionView) {
    SecondRun run(false);
    ASSERT_TRUE(run.host.RunUntil([&] { return run.OnMap(); }, 10.0));
    auto& views = run.application->Resolve<ViewService>();
    ASSERT_TRUE(run.host.RunUntil([&] { return views.CurrentView() == ViewNames::InternetConnection; }, 5.0));
    EXPECT_TRUE(run.host.Logs().Contains(engine::LogLevel::Error, "LoadFilesToLocal. Has no connection."));
    run.host.RunFor(2.0);
    EXPECT_TRUE(run.bucket.Server().Requests().empty());
    EXPECT_FALSE(run.Present(ClipNames::Fribi_1));
}
