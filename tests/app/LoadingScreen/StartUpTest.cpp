/*
 * Starts the whole application on a test host with fake ports and checks which state follows
 * Loading, after how many seconds, and what is left in the preferences, the scenes and the device.
 * AppRun fills the fakes, lets the test change them and only then builds the Application, since
 * start-up work such as choosing the language already happens while it is built. The tests then
 * run frames until the state machine leaves Loading. The last test installs the bindings into a
 * bare container instead and compares the order of the hooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Installers/ProjectInstaller.h"
#include "LoadingScreen/LoadingScreenScene.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "Services/FirebaseServices/FirebaseBootstrap.h"
#include "Services/Language/LanguageService.h"
#include "Services/ProjectBootstrap/ProjectBootstrap.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "UI/Views/InternetConnection/InternetConnectionViewOpener.h"
#include "UI/Views/Loading/LoadingViewOpener.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// One app run on a test host; the preference store carries over between runs of one test.
struct AppRun {
    // The order of these members matters: the application is destroyed first, then the fakes, and
    // last the host whose runtime the application was given.
    std::unique_ptr<engine::TestHost> host = std::make_unique<engine::TestHost>();
    FakePorts fakes;
    std::unique_ptr<Application> application;

    explicit AppRun(const std::string& storedSession = {}, std::function<void(FakePorts&)> arrange = {}) {
        ApplicationPorts ports;
        // `fakes` refers to the same objects as `ports`, so a test can still change the device or
        // read the preferences after the ports have been moved into the application.
        fakes = FakePorts::Make(ports);
        fakes.textResources->texts["CountryLanguageMapping"] =
            R"({"countries":[{"countryName":"Ukraine","countryCode":"UA","languages":["uk"]}]})";
        // An empty string leaves the key unset, which makes the run a first one.
        if (!storedSession.empty()) fakes.preferences->SetString("SessionInfoKey", storedSession);
        // Comes after the defaults, so a test can replace them, and before the application exists,
        // so that the start-up sees the change.
        if (arrange) arrange(fakes);
        application = std::make_unique<Application>(host->GetRuntime(), std::move(ports));
    }
    AppStateMachine& Machine() { return application->Resolve<AppStateMachine>(); }
    ProjectBootstrap& Bootstrap() { return application->Resolve<ProjectBootstrap>(); }
    // Seconds of game time until the state machine has left Loading (limit 60 s).
    double SecondsUntilLeftLoading() {
        // Measured from the call and not from zero, because a test may enter Loading a second time
        // in the same run.
        double start = host->GetTime().time;
        // When the limit is reached, the expectation fails but does not end the test; the caller
        // still gets the time that has passed.
        EXPECT_TRUE(host->RunUntil([&] { return Machine().CurrentState() != ApplicationState::Loading; }, 60.0));
        return host->GetTime().time - start;
    }
    bool SceneLoaded(const char* name) { return engine::SceneManager::Current().IsLoaded(name); }
};

}  // namespace

TEST(StartUp, FirstRunGoesToTheOnboardingAndCountsTheSession) {
    AppRun run;
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::Loading);
    double seconds = run.SecondsUntilLeftLoading();
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::Onboarding);
    // With fakes that answer quickly the loading animation alone sets the time, a little over 4.5
    // s.
    EXPECT_GE(seconds, 4.5);
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(run.fakes.preferences->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":false})");
    EXPECT_TRUE(run.SceneLoaded("Onboarding"));
    EXPECT_FALSE(run.SceneLoaded("LoadingScreen"));
    EXPECT_FALSE(run.SceneLoaded("TechnicalScene"));  // replaced with the loading scene
    EXPECT_TRUE(run.Bootstrap().IsInitialized());
    EXPECT_EQ(run.fakes.device->frameRate, 60);
    EXPECT_EQ(run.fakes.device->sleepTimeout, IDevice::NeverSleep);
    EXPECT_FALSE(run.fakes.device->multiTouch);
    EXPECT_EQ(run.fakes.onlineServices->environments, (std::vector<std::string>{"production"}));
}

TEST(StartUp, ReturningRunAfterTheOnboardingGoesToTheMap) {
    AppRun run(R"({"Number":4,"isOnboardingCompleted":true})");
    run.SecondsUntilLeftLoading();
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::MainMenu);
    // The state can change before its scene counts as loaded, so two more frames run before the
    // check.
    run.host->RunFrames(2);
    EXPECT_TRUE(run.SceneLoaded("MainMenu"));
    EXPECT_EQ(run.fakes.preferences->GetString("SessionInfoKey"), R"({"Number":5,"isOnboardingCompleted":true})");
}

TEST(StartUp, OfflineStartSkipsTheCloudAndStillGoesOn) {
    AppRun run({}, [](FakePorts& f) { f.device->reachable = false; });
    run.SecondsUntilLeftLoading();
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::Onboarding);
    auto& cloud = run.application->Resolve<FirebaseBootstrap>();
    // Without a network the set-up is left out, not tried and failed, so the count is still 0.
    EXPECT_EQ(cloud.SetupCount(), 0);
    run.fakes.device->reachable = true;  // the network returns: the cloud start-up runs by itself
    run.host->RunFrames(2);
    EXPECT_EQ(cloud.SetupCount(), 1);
}

TEST(StartUp, ACorruptSessionStillReachesTheOnboarding) {
    AppRun run("{not json");
    run.SecondsUntilLeftLoading();
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::Onboarding);
    // Text that cannot be parsed counts as no session: the number starts again at 1 and the broken
    // text is overwritten.
    EXPECT_EQ(run.fakes.preferences->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":false})");
}

TEST(StartUp, TheStateChangeWaitsForTheLongerOfAnimationAndSetUp) {
    {
        // 420 frames are 7 s at 60 frames a second. Set-up and animation run side by side: one
        // after the other they would take about 11.5 s, well over the upper bound.
        AppRun slowSetUp({}, [](FakePorts& f) { f.onlineServices->delayFrames = 7 * 60; });
        double seconds = slowSetUp.SecondsUntilLeftLoading();
        EXPECT_GE(seconds, 7.0);
        EXPECT_LT(seconds, 7.2);
    }
    {
        AppRun slowAnimation({}, [](FakePorts& f) { f.onlineServices->delayFrames = 1; });
        double seconds = slowAnimation.SecondsUntilLeftLoading();
        EXPECT_GE(seconds, 4.5);
        EXPECT_LT(seconds, 5.0);
    }
}

TEST(StartUp, AnOnlineCoreThatNeverAnswersHoldsTheStartUpForTenSecondsAtMost) {
    AppRun run({}, [](FakePorts& f) { f.onlineServices->hold = true; });
    double seconds = run.SecondsUntilLeftLoading();
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::Onboarding);
    EXPECT_GE(seconds, ProjectBootstrap::StepTimeLimit);
    // The limit runs alongside the animation too; added to it, the wait would come to about 14.5
    // s.
    EXPECT_LT(seconds, ProjectBootstrap::StepTimeLimit + 0.5);
    EXPECT_TRUE(run.host->Logs().Contains(engine::LogLevel::Warning, "still starting after 10 s"));
}

TEST(StartUp, ASecondEntryIntoTheLoadingSceneChangesStateAfterTheAnimationAlone) {
    AppRun run;
    run.SecondsUntilLeftLoading();
    auto& session = run.application->Resolve<SessionInfoService>();
    int number = session.SessionInfo().Number;
    auto back = run.Machine().ChangeState(ApplicationState::Loading);
    ASSERT_TRUE(run.host->RunUntil([&] { return back.IsCompleted(); }, 2.0));
    // Rethrows whatever went wrong in the state change, so a failed change does not pass for a
    // finished one.
    back.GetResult();
    // Emptied so that an entry at the end could only come from set-up work done again during this
    // second stay in Loading.
    run.fakes.onlineServices->environments.clear();
    double seconds = run.SecondsUntilLeftLoading();
    EXPECT_EQ(run.Machine().CurrentState(), ApplicationState::Onboarding);
    EXPECT_GE(seconds, 4.5);
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(session.SessionInfo().Number, number);
    EXPECT_TRUE(run.fakes.onlineServices->environments.empty());
}

TEST(StartUp, OwnerTextShowsOnlyForTheExactRegionUA) {
    // The lower case "ua" has to leave the text hidden, although the same region does select the
    // Ukrainian language, as the next test shows.
    for (const char* region : {"UA", "ua", "ES", ""}) {
        AppRun run({}, [region](FakePorts& f) { f.device->region = region; });
        run.host->RunFrames(2);
        auto* text = engine::SceneManager::Current().FindObject("ProductOwnerText");
        // The object is there for each region; only its active flag differs.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->ActiveSelf(), std::string(region) == "UA") << region;
    }
}

TEST(StartUp, RegionChoosesTheFirstLanguageBeforeAnyOtherHook) {
    AppRun run({}, [](FakePorts& f) { f.device->region = "ua"; });
    // No frame has run yet, so the language was chosen while the application was being built. The
    // single entry in `applied` shows that no other language was set before it.
    EXPECT_EQ(run.application->Resolve<LanguageService>().CurrentLanguage(), Language::UK);
    EXPECT_EQ(run.fakes.localization->applied, (std::vector<std::string>{"uk"}));
}

TEST(StartUp, HooksAreBoundInStartUpOrder) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    engine::DiContainer c;
    BindPorts(c, ports);
    ProjectInstaller installer;
    c.Install(installer);
    // Dereferencing the pointer gives the dynamic type, so a hook reports its concrete class and
    // not the interface it is listed under. Names are collected as strings because type_info
    // objects cannot be copied.
    auto types = [](auto hooks) {
        std::vector<std::string> names;
        for (auto* hook : hooks) names.push_back(typeid(*hook).name());
        return names;
    };
    auto names = [](std::initializer_list<const std::type_info*> list) {
        std::vector<std::string> out;
        for (auto* t : list) out.push_back(t->name());
        return out;
    };
    // Compared as a whole list, so a hook that is added, dropped or moved fails here. The language
    // service comes first and the project's bootstrap, which starts the set-up, last.
    EXPECT_EQ(types(c.ResolveAll<engine::IInitializable>()),
              names({&typeid(LanguageService), &typeid(InternetConnectionService), &typeid(DragAndDropService),
                     &typeid(SoundClipsFactory), &typeid(FirebaseBootstrap), &typeid(LoadingViewOpener),
                     &typeid(InternetConnectionViewOpener), &typeid(ClipsLoader), &typeid(AppStateMachine),
                     &typeid(ProjectBootstrap)}));
    // A separate list with its own order: two of these classes also appear above, while
    // SessionInfoService has only the clean-up hook.
    EXPECT_EQ(types(c.ResolveAll<engine::IDisposable>()),
              names({&typeid(InternetConnectionService), &typeid(SessionInfoService), &typeid(DragAndDropService)}));
}
