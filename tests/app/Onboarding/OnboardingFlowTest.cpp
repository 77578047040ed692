/*
 * Plays the onboarding from a fresh start to the map in the real application and checks its
 * reports, logs, saved state and music. FirstRun builds the application on fake ports and sends
 * touches through the engine's input. The skip test drives each run from a condition polled while
 * the host runs, which presses the button when a wanted moment comes. The music test compares the
 * time of a sound request with the time the scene was loaded. Each case gets its own application,
 * so nothing carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Platform/EngineInputPointer.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundClip.h"
#include "Services/Language/LanguageService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"
#include "engine/video/VideoPlayerComponent.h"

using namespace app;
using namespace app::testing;

namespace {

using Names = std::vector<std::string>;

engine::SceneManager& Scenes() { return engine::SceneManager::Current(); }

// A first run of the app on the test host, touches going through the engine's input as on the device.
struct FirstRun {
    // Declared first because the application runs on its runtime; being destroyed last, it
    // outlives the application and the input script.
    engine::TestHost host;
    ApplicationPorts ports;
    // Keeps access to the fakes after the ports themselves are moved into the application, so
    // tests can still read events and preferences.
    FakePorts fakes = FakePorts::Make(ports);
    std::unique_ptr<Application> application;
    std::unique_ptr<engine::InputScript> input;

    explicit FirstRun(std::optional<Language> language = std::nullopt, bool online = true) {
        ports.attributionKey = "test-attribution-key";
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        // With no language given, nothing is stored and the application picks one itself.
        // Otherwise the choice is saved as the enum's number in text, before the application is
        // built.
        if (language)
            fakes.preferences->SetString(LanguageService::CurrentLanguageSettingsKey,
                                         std::to_string(static_cast<int>(*language)));
        // Set before the application exists, so its start-up already sees the wanted network
        // state.
        fakes.device->reachable = online;
        application = std::make_unique<Application>(host.GetRuntime(), std::move(ports));
        input = std::make_unique<engine::InputScript>(host);
    }

    AppStateMachine& Machine() { return application->Resolve<AppStateMachine>(); }

    Names ScreenViews() const {
        Names out;
        for (const auto& r : fakes.events->records) {
            if (r.name != "onboarding_screen_view") continue;
            // Takes every text parameter of the event, so an event with a second one would add an
            // extra entry and break the comparison with the expected screens.
            for (const auto& p : r.parameters)
                if (const auto* s = std::get_if<std::string>(&p.value)) out.push_back(*s);
        }
        return out;
    }
    Names Attribution() const {
        Names out;
        for (const auto& r : fakes.events->records)
            if (r.client == "attribution" && r.name.starts_with("onboarding")) out.push_back(r.name);
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of records with that name.
        for (const auto& r : fakes.events->records) n += r.name == name;
        return n;
    }
    static bool VideoPlays() {
        auto* player = Scenes().FindObjectOfType<engine::VideoPlayerComponent>();
        return player && player->IsPlaying();
    }
    // Being in the menu state is not enough: a change still in progress would let the checks run
    // too early.
    bool OnTheMap() { return Machine().CurrentState() == ApplicationState::MainMenu && !Machine().IsChanging(); }
};

// Video2Soon presses as soon as the second video plays, within the button's 2 s block after a press in the
// first one.
enum class Moment { Video1, Video2, Video2Soon, GameLoading, GameRunning, Video3 };

const Names AllScreens{"welcome_screen", "cartoon_screen", "minigames_screen", "carrot_game", "bedtime_screen"};
// Skipping the second video leaves out the game, so "carrot_game" is absent here and
// "onboarding_screen_3" from the matching attribution list.
const Names NoGameScreens{"welcome_screen", "cartoon_screen", "minigames_screen", "bedtime_screen"};
const Names AllAttribution{"onboarding_opened",   "onboarding_screen_1", "onboarding_screen_2",
                           "onboarding_screen_3", "onboarding_screen_4", "onboarding_completed"};
const Names NoGameAttribution{"onboarding_opened", "onboarding_screen_1", "onboarding_screen_2",
                              "onboarding_screen_4", "onboarding_completed"};

}  // namespace

// The skip button pressed at each moment of the flow, as a child presses it: what is reported, what is left
// out and what is logged. Every run ends on the map with the onboarding saved as completed and the music off.
TEST(OnboardingFlow, SkipPressesByMoment) {
    struct Case {
        const char* name;
        std::set<Moment> presses;
        Names screens;
        Names attribution;
        int videoCanceled;
        int slideCanceled;
        int gameCanceled;
    };
    const std::vector<Case> cases{
        {"skip in the game only", {Moment::GameRunning}, AllScreens, AllAttribution, 0, 0, 1},
        {"skip while the game loads", {Moment::GameLoading}, AllScreens, AllAttribution, 0, 0, 1},
        {"skip in video 1, then in the game", {Moment::Video1, Moment::GameRunning}, AllScreens, AllAttribution,
         1, 0, 1},
        {"skip in video 2 leaves the game out", {Moment::Video2}, NoGameScreens, NoGameAttribution, 1, 1, 0},
        {"skip in video 3, then in the game", {Moment::GameRunning, Moment::Video3}, AllScreens, AllAttribution,
         1, 0, 1},
        {"a second press within 2 s does nothing", {Moment::Video1, Moment::Video2Soon, Moment::GameRunning},
         AllScreens, AllAttribution, 1, 0, 1},
        {"every video skipped", {Moment::Video1, Moment::Video2, Moment::Video3}, NoGameScreens, NoGameAttribution,
         3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstRun run;
        // Latched by the subscription below and never reset, so the polled condition can't miss
        // the start of the change into the game.
        bool changingToGame = false;
        auto watch = run.Machine().OnStateChanging.Subscribe(
            [&](const ChangingStateData& d) { changingToGame |= d.NextState == ApplicationState::MiniGame; });
        std::set<Moment> pressed;
        // Starting values outside real times: -1 means the game has not been seen running, and -10
        // lets the first press through, since even at time 0 the gap is 10 s.
        double gameSince = -1.0, lastPress = -10.0;
        auto now = [&] { return run.host.GetTime().unscaledTime; };
        auto press = [&](Moment m) {
            // Records the attempt, not its effect, so a press the button ignores is counted as
            // well.
            pressed.insert(m);
            lastPress = now();
            run.input->TapObject("SkipButton");
        };
        // Acts as the child and as the stop condition: each poll looks at the flow, presses if a
        // moment has come, and ends the run once the map is reached. The 90 s limit fails a run
        // that gets stuck.
        ASSERT_TRUE(run.host.RunUntil(
            [&] {
                Names screens = run.ScreenViews();
                // The last reported screen tells the three videos apart, since VideoPlays says
                // just that some video is playing.
                const std::string last = screens.empty() ? "" : screens.back();
                bool inGame = Scenes().IsLoaded("PickCarrotsMiniGame");
                // The button takes no second press within 2 s of the last one.
                auto due = [&](Moment m) {
                    // Each moment is pressed once, and 2.1 s leaves a small margin over the
                    // button's 2 s block so that an intended press is not swallowed.
                    return c.presses.contains(m) && !pressed.contains(m) && now() - lastPress > 2.1;
                };
                if (due(Moment::Video1) && last == "cartoon_screen" && FirstRun::VideoPlays()) press(Moment::Video1);
                if (due(Moment::Video2) && last == "minigames_screen" && FirstRun::VideoPlays()) press(Moment::Video2);
                if (due(Moment::Video3) && last == "bedtime_screen" && FirstRun::VideoPlays()) press(Moment::Video3);
                if (c.presses.contains(Moment::Video2Soon) && !pressed.contains(Moment::Video2Soon) &&
                    last == "minigames_screen" && FirstRun::VideoPlays()) {
                    // This press skips the due check on purpose. If it came after the block had
                    // ended, the case would no longer test a blocked press.
                    EXPECT_LT(now() - lastPress, 2.0);
                    press(Moment::Video2Soon);
                }
                if (due(Moment::GameLoading) && changingToGame) press(Moment::GameLoading);
                if (due(Moment::GameRunning) && inGame && !run.Machine().IsChanging()) {
                    // Notes when the game was first seen running; the press comes over a second
                    // later, well clear of the loading case.
                    if (gameSince < 0) gameSince = now();
                    if (now() - gameSince > 1.0) press(Moment::GameRunning);
                }
                return run.OnTheMap();
            },
            90.0));
        // Without this, a run in which a wanted moment never came could pass with a press missing.
        EXPECT_EQ(pressed, c.presses);
        EXPECT_EQ(run.ScreenViews(), c.screens);
        EXPECT_EQ(run.Attribution(), c.attribution);
        // A blocked press cancels nothing: the case with presses in video 1, soon in video 2 and
        // in the game expects one canceled video, no canceled slide and one canceled game.
        EXPECT_EQ(run.host.Logs().CountContaining("PlayVideo canceled."), static_cast<size_t>(c.videoCanceled));
        // Goes with a skip of the second video, the one that also leaves the game out; skipping
        // video 1 or 3 logs no canceled slide.
        EXPECT_EQ(run.host.Logs().CountContaining("PlayFirstSlide canceled."), static_cast<size_t>(c.slideCanceled));
        EXPECT_EQ(run.host.Logs().CountContaining("PlayMiniGame canceled."), static_cast<size_t>(c.gameCanceled));
        // Completion is reported once however many parts were skipped.
        EXPECT_EQ(run.Count("fb_mobile_tutorial_completion"), 1);
        EXPECT_EQ(run.fakes.preferences->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":true})");
        // The carrot game must be back on its ordinary settings, or a later visit from the map
        // would still play as part of the onboarding.
        EXPECT_FALSE(run.application->Resolve<PickCarrotsConfig>().IsOnboardingConfig());
        // Gives the host two frames after reaching the map before the checks that the scene and
        // its music are gone.
        run.host.RunFrames(2);
        EXPECT_FALSE(Scenes().IsLoaded("Onboarding"));
        for (auto* scene : Scenes().LoadedScenes())
            for (auto* clip : scene->FindObjectsOfType<SoundClip>())
                EXPECT_FALSE(clip->Name() == "OnboardingBackground" && clip->IsPlaying());
    }
}

// The onboarding's music starts a second after the flow on the default channel, quieter under the
// English voice-over.
TEST(OnboardingFlow, MusicStartsAfterASecondAtTheLanguagesVolume) {
    // English gets 0.15, a third of the 0.45 used for the other two languages.
    for (auto [language, volume] : {std::pair{Language::EN, 0.15f}, std::pair{Language::UK, 0.45f},
                                    std::pair{Language::ES, 0.45f}}) {
        SCOPED_TRACE(std::string(ToString(language)));
        FirstRun run(language);
        // Stays at -1 if no request for this music on the default channel is heard, which then
        // fails the timing check below.
        double requested = -1.0;
        auto watch = run.application->Resolve<AudioService>().OnPlayRequested.Subscribe(
            [&](AudioName name, SoundSource source) {
                if (name == AudioName::OnboardingBackground && source == SoundSource::Default)
                    requested = run.host.GetTime().unscaledTime;
            });
        ASSERT_TRUE(run.host.RunUntil([] { return Scenes().IsLoaded("Onboarding"); }, 10.0));
        // Taken as soon as the scene is seen loaded; the one-second delay is measured from here.
        double started = run.host.GetTime().unscaledTime;
        SoundClip* music = nullptr;
        ASSERT_TRUE(run.host.RunUntil(
            [&] {
                // The playing clip may sit in the persistent scene or in a loaded one, so both are
                // searched. The name alone is not enough, since a clip may exist without playing.
                for (auto* clip : Scenes().PersistentScene().FindObjectsOfType<SoundClip>())
                    if (clip->Name() == "OnboardingBackground" && clip->IsPlaying()) music = clip;
                for (auto* scene : Scenes().LoadedScenes())
                    for (auto* clip : scene->FindObjectsOfType<SoundClip>())
                        if (clip->Name() == "OnboardingBackground" && clip->IsPlaying()) music = clip;
                return music != nullptr;
            },
            5.0));
        // Measured to the request and not to the moment the clip is found, so time spent getting
        // the clip to play does not count. The 0.1 s tolerance covers frame steps.
        EXPECT_NEAR(requested - started, 1.0, 0.1);
        EXPECT_FLOAT_EQ(music->PlayVolume(), volume);
    }
}
