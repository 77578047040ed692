/*
 * Takes the six real application states through the real scene manager and checks which scenes are
 * loaded, which sound channels are muted and whether the video is paused. StatesFixture owns the
 * services, the states and the machine, and registers one-object scenes in the shared catalog.
 * Change drives a transition to its end and lets follow-up loads finish, so the checks see a
 * settled picture; tests about timing or failure call the machine directly. The selector carries
 * the choice of mini-game into the MiniGame state and must be set before the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/CartoonState.h"
#include "ApplicationStateMachine/LoadingScreenState.h"
#include "ApplicationStateMachine/MainMenuState.h"
#include "ApplicationStateMachine/MiniGameState.h"
#include "ApplicationStateMachine/MiniGameSwitchState.h"
#include "ApplicationStateMachine/OnboardingState.h"
#include "Services/Audio/ContentSoundLoader.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;
using AS = ApplicationState;
using Names = std::vector<std::string>;

namespace {

// The six real states over the real scene manager, with empty scenes of every name they use.
struct StatesFixture : ::testing::Test {
    // Members are built in the order written, and later ones take references to earlier ones:
    // audio needs soundClips, which needs language and sounds, and the states need scenes, audio,
    // video and selector. Keep that order when adding one.
    engine::TestHost host;
    SceneLoadService scenes;
    struct NoLanguage final : ICurrentLanguage {
        std::string CurrentLanguageName() const override { return "EN"; }
    } language;
    ContentSoundLoader sounds;
    SoundClipsFactory soundClips{language, sounds};
    AudioService audio{soundClips};
    struct : IOnScreenVideo {
        void Pause() override { paused = true; }
        void Resume() override { paused = false; }
        bool IsPaused() const { return paused; }
        bool paused = false;
    } video;
    MiniGameSelector selector;
    LoadingScreenState loading{scenes};
    OnboardingState onboarding{scenes};
    MainMenuState mainMenu{scenes, audio};
    CartoonState cartoon{scenes, video};
    MiniGameState miniGame{scenes, selector, audio};
    MiniGameSwitchState gameSwitch;
    AppStateMachine machine{{&loading, &onboarding, &mainMenu, &cartoon, &miniGame, &gameSwitch}};

    StatesFixture() {
        auto& catalog = engine::SceneCatalog::Current();
        for (const char* name : {"LoadingScreen", "Onboarding", "MainMenu", "Cartoon", "FrogMiniGame",
                                 "PickCarrotsMiniGame"}) {
            catalog.Register(name, engine::SceneDefinition{[](engine::Scene& s) { s.CreateObject("content"); }, {}});
        }
        // The machine starts in Loading without entering it, so the fixture has to load that
        // state's scene itself.
        auto load = engine::SceneManager::Current().LoadScene("LoadingScreen");
        host.RunFrames(1);
        machine.Initialize();
    }

    // Runs the change to its end, then two frames for loads it started without waiting.
    void Change(AS next) {
        auto change = machine.ChangeState(next);
        // A fatal assertion here returns only from Change, not from the test that called it.
        ASSERT_TRUE(host.RunUntil([&] { return change.IsCompleted(); }, 5.0));
        change.GetResult();
        host.RunFrames(2);
        ASSERT_EQ(machine.CurrentState(), next);
    }
    // The names keep the scene manager's order, and the comparisons depend on it: a scene lying
    // over another is expected after it.
    Names Loaded() const {
        Names out;
        for (auto* s : engine::SceneManager::Current().LoadedScenes()) out.push_back(s->Name());
        return out;
    }
    engine::Scene* Map() const { return engine::SceneManager::Current().GetScene("MainMenu"); }
};

}  // namespace

TEST_F(StatesFixture, WalkThroughTheTypicalTransitions) {
    // One transition and the full picture expected after it. A select of None leaves the selector
    // as it was; mapMuted is about the MainMenu channel only.
    struct Step {
        AS to;
        MiniGameNames select;
        Names loaded;
        bool mapMuted;
        bool videoPaused;
    };
    const MiniGameNames keep = MiniGameNames::None;
    // The table covers games started over the onboarding, over a cartoon and over the bare map. In
    // step 5, for example, Frog opens over Cartoon: map and cartoon both stay loaded and the video
    // pauses. Step 6 returns to Cartoon, which removes only the game and resumes the video.
    std::vector<Step> steps = {
        {AS::Onboarding, keep, {"Onboarding"}, false, false},
        {AS::MiniGame, MiniGameNames::PickCarrots, {"Onboarding", "PickCarrotsMiniGame"}, false, false},
        {AS::Onboarding, keep, {"Onboarding"}, false, false},
        {AS::MainMenu, keep, {"MainMenu"}, false, false},
        {AS::Cartoon, keep, {"MainMenu", "Cartoon"}, true, false},
        {AS::MiniGame, MiniGameNames::Frog, {"MainMenu", "Cartoon", "FrogMiniGame"}, true, true},
        {AS::Cartoon, keep, {"MainMenu", "Cartoon"}, true, false},
        {AS::MainMenu, keep, {"MainMenu"}, false, false},
        {AS::MiniGame, MiniGameNames::Frog, {"MainMenu", "FrogMiniGame"}, true, false},
        {AS::GameSwitchState, keep, {"MainMenu"}, true, false},
        {AS::MiniGame, MiniGameNames::PickCarrots, {"MainMenu", "PickCarrotsMiniGame"}, true, false},
        {AS::MainMenu, keep, {"MainMenu"}, false, false},
    };
    engine::Scene* map = nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.select != keep) selector.Select(s.select);
        Change(s.to);
        SCOPED_TRACE("step " + std::to_string(i) + " to " + std::string(ToString(s.to)));
        EXPECT_EQ(Loaded(), s.loaded);
        EXPECT_EQ(audio.IsMuted(SoundSource::MainMenu), s.mapMuted);
        EXPECT_EQ(video.IsPaused(), s.videoPaused);
        // Once loaded, the map is never loaded again under cartoons and games.
        if (Map() && !map) map = Map();
        // The map first appears in step 3 and stays in the expected lists to the end, so from
        // there the same Scene pointer must come back. A reload into a new scene object would pass
        // the name check but fail here.
        if (map && Map()) {
            EXPECT_EQ(Map(), map);
        }
    }
    EXPECT_TRUE(audio.IsMuted(SoundSource::MiniGame));
}

TEST_F(StatesFixture, MiniGameUnloadsTheGameItLoadedAfterTheSelectionChanged) {
    Change(AS::MainMenu);
    selector.Select(MiniGameNames::Frog);
    Change(AS::MiniGame);
    // The selector now names a game that was never loaded, so leaving must unload by what was
    // loaded, not by the current selection. Otherwise the Frog scene would stay behind.
    selector.Select(MiniGameNames::PickCarrots);
    Change(AS::MainMenu);
    EXPECT_EQ(Loaded(), (Names{"MainMenu"}));
}

TEST_F(StatesFixture, LeavingTheMapMutesItsChannelWhateverComesNext) {
    for (AS next : {AS::Onboarding, AS::Loading, AS::Cartoon}) {
        Change(AS::MainMenu);
        ASSERT_FALSE(audio.IsMuted(SoundSource::MainMenu));
        Change(next);
        EXPECT_TRUE(audio.IsMuted(SoundSource::MainMenu)) << ToString(next);
        // The cartoon lies over the map, so the way out to Onboarding goes back through the map.
        if (next == AS::Cartoon) {
            Change(AS::MainMenu);
            Change(AS::Onboarding);
        }
    }
}

TEST_F(StatesFixture, MapEntryDoesNotWaitForTheMap) {
    Change(AS::Onboarding);
    // Calls the machine directly because Change runs two more frames, which would hide the moment
    // checked here. The change is already complete while Onboarding is still the loaded scene, and
    // one frame later the map has replaced it.
    auto change = machine.ChangeState(AS::MainMenu);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_EQ(Loaded(), (Names{"Onboarding"}));
    host.RunFrames(1);
    EXPECT_EQ(Loaded(), (Names{"MainMenu"}));
}

TEST_F(StatesFixture, GameOverTheOnboardingThatEndsOnTheMapLoadsTheMap) {
    Change(AS::Onboarding);
    selector.Select(MiniGameNames::PickCarrots);
    Change(AS::MiniGame);
    // This game was opened over Onboarding, so no map lies beneath it. Going to the map must load
    // it and remove both the game and the onboarding scene.
    Change(AS::MainMenu);
    EXPECT_EQ(Loaded(), (Names{"MainMenu"}));
}

TEST_F(StatesFixture, AMissingGameSceneFailsTheChangeAndKeepsTheState) {
    Change(AS::MainMenu);
    selector.Select(MiniGameNames::Bath2);  // no "Bath2MiniGame" scene here
    auto change = machine.ChangeState(AS::MiniGame);
    ASSERT_TRUE(host.RunUntil([&] { return change.IsCompleted(); }, 5.0));
    EXPECT_THROW(change.GetResult(), std::invalid_argument);
    EXPECT_EQ(machine.CurrentState(), AS::MainMenu);
    // A further change succeeds, so the failed one has not left the machine stuck as changing.
    Change(AS::Cartoon);
}
