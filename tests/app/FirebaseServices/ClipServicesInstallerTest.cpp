/*
 * Checks that one container can produce working clip services from a handful of bound instances.
 * The fakes, settings and cloud clients are bound first, the installer adds the rest, and
 * Initialize runs before anything is resolved. The bootstrap's set-up is then run to its end
 * before the loader is asked for its first clip, which comes out of a local bucket and is compared
 * byte for byte with what was put in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/FirebaseServices/ClipBucket.h"
#include "app/support/ClipServiceFakes.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "Services/FirebaseServices/FirebaseBootstrap.h"
#include "Services/VideoPlaying/ClipServicesInstaller.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "engine/cloud/ScriptedRemoteConfigSource.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

struct StateRequests final : app::ICartoonStateRequest {
    int requests = 0;
    void RequestCartoonState() override { ++requests; }
};

}  // namespace

// The services as the project will hold them: what the frame binds, then the installer; the clip loader
// downloads through the storage the container built, and the loader's relays are wired by the hooks.
TEST(ClipServicesInstaller, BuildsTheServicesFromWhatTheProjectBinds) {
    engine::TestHost host;
    testing_support::ClipBucket bucket;
    std::string body = bucket.Add("Fribi_1", 1000);
    bucket.Add("Pomsy_1", 1000);
    testing_support::FakeLanguage language;
    testing_support::FakeInternet internet;
    StateRequests states;
    engine::PlayerPrefs prefs(bucket.Data() / "prefs.json");
    // Ownership passes to the RemoteConfig through the unique_ptr below; this raw pointer only
    // serves to script the answer first.
    auto* source = new engine::ScriptedRemoteConfigSource(host.GetRuntime().Queue());
    source->Succeed({});

    engine::DiContainer project;
    project.BindInstance<app::ICurrentLanguage>(language);
    project.BindInstance<app::IInternetConnection>(internet);
    project.BindInstance(std::make_shared<app::ClipServicesSettings>(bucket.Settings()));
    project.BindInstance(std::make_shared<engine::AnonymousAuth>(prefs, host.GetRuntime().Queue()));
    project.BindInstance(std::make_shared<engine::RemoteConfig>(std::unique_ptr<engine::IRemoteConfigSource>(source),
                                                                host.GetClock()));
    project.BindInstance(std::make_shared<engine::DependencyCheck>());
    project.BindInstance(std::make_shared<engine::CrashReporter>());
    project.BindInstance<app::ICartoonStateRequest>(states);
    app::InstallClipServices(project);
    project.Initialize();

    auto setup = project.Resolve<app::FirebaseBootstrap>().Setup();
    ASSERT_TRUE(host.RunUntil([&] { return setup.IsCompleted(); }, 10));
    setup.GetResult();

    auto& loader = project.Resolve<app::ClipsLoader>();
    int started = 0;
    // Subscribed before LoadFirst, so a start announced during the call itself is counted; the
    // returned subscription is kept in a local for the whole load.
    auto s = loader.OnLoadingStarted.Subscribe([&] { ++started; });
    auto load = loader.LoadFirst();
    ASSERT_TRUE(testing_support::RunFramesUntil(host, [&] { return load.IsCompleted(); }));
    load.GetResult();
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(testing_support::TempFolder::Read(bucket.Local("Fribi_1")), body);

    project.Resolve<app::CartoonSelector>().SelectAndPlay(app::CartoonNames::PomsyPart2);
    EXPECT_EQ(states.requests, 1);
    // Two resolves must give one address: the player is shared, not built anew for each request.
    EXPECT_EQ(&project.Resolve<app::VideoPlayer>(), &project.Resolve<app::VideoPlayer>());
}
