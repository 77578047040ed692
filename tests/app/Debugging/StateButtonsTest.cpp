#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Debugging/ChangeAppStateButton.h"
#include "Debugging/LoadSceneButton.h"
#include "Debugging/ReturnToPreviousAppStateButton.h"
#include "DebuggingFixture.h"
#include "engine/scene/SceneCatalog.h"

using namespace app;
using namespace app::testing;

namespace {

struct StateButtonsTest : DebuggingFixture {
    engine::Scene& screen = engine::SceneManager::Current().CreateScene("Screen");

    void Change(ApplicationState state) {
        machine.ChangeState(state).Forget();
        host.RunFrames(1);
    }
};

}  // namespace

// Before any change there is no previous state: the machine refuses the change and nothing moves. After one,
// the button goes back, and pressed again it goes back to where it came from.
TEST_F(StateButtonsTest, ReturnToPreviousFailsBeforeAnyChangeAndGoesBackAfterOne) {
    auto& back = Make<ReturnToPreviousAppStateButton>(screen);
    Tap(back);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::Loading);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "No application state"));

    Change(ApplicationState::MainMenu);
    Change(ApplicationState::Cartoon);
    Tap(back);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    Tap(back);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::Cartoon);
}

// Leaving a mini-game ends the loop and closes a cartoon scene under the game; from any other state the press
// only marks the game closed and changes state.
TEST_F(StateButtonsTest, ChangeAppStateEndsTheLoopOnlyWhenLeavingAMiniGame) {
    struct Case {
        ApplicationState from;
        ApplicationState to;
        bool loopStaysOn;
        bool cartoonStays;
    };
    for (const Case& c : {Case{ApplicationState::MiniGame, ApplicationState::MainMenu, false, false},
                          Case{ApplicationState::Cartoon, ApplicationState::MainMenu, true, true},
                          Case{ApplicationState::MainMenu, ApplicationState::MiniGame, true, true}}) {
        SCOPED_TRACE(std::string(ToString(c.from)) + " -> " + std::string(ToString(c.to)));
        Change(ApplicationState::MainMenu);
        Change(c.from);
        auto& scenes = engine::SceneManager::Current();
        if (!scenes.IsLoaded(ChangeAppStateButton::CartoonSceneName))
            scenes.CreateScene(ChangeAppStateButton::CartoonSceneName);
        auto& loop = container.Resolve<MiniGameLoopActivity>();
        loop.ActiveGameLoop(true);
        loop.SetGameClosedState(false);
        auto& button = Make<ChangeAppStateButton>(screen);
        button.state = c.to;
        Tap(button);
        host.RunFrames(2);
        EXPECT_EQ(machine.CurrentState(), c.to);
        EXPECT_TRUE(loop.IsGameClosed());
        EXPECT_EQ(loop.IsLoopActive(), c.loopStaysOn);
        EXPECT_EQ(scenes.IsLoaded(ChangeAppStateButton::CartoonSceneName), c.cartoonStays);
        button.GetGameObject().Destroy();
    }
}

// A tap while a change runs (a loop game handing over to the next one) would have its request dropped, so it
// changes nothing: the loop goes on and the game is not marked closed; in the next game, a tap leaves.
TEST_F(StateButtonsTest, ChangeAppStateDuringARunningChangeChangesNothing) {
    Change(ApplicationState::MainMenu);
    Change(ApplicationState::MiniGame);
    auto& loop = container.Resolve<MiniGameLoopActivity>();
    loop.ActiveGameLoop(true);
    loop.SetGameClosedState(false);
    auto& button = Make<ChangeAppStateButton>(screen);
    button.state = ApplicationState::MainMenu;

    machine.ChangeState(ApplicationState::GameSwitchState).Forget();
    ASSERT_TRUE(machine.IsChanging());
    Tap(button);
    EXPECT_TRUE(loop.IsLoopActive());
    EXPECT_FALSE(loop.IsGameClosed());
    host.RunFor(1.1);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::GameSwitchState);

    Change(ApplicationState::MiniGame);  // the loop's next game
    Tap(button);
    host.RunFrames(2);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_FALSE(loop.IsLoopActive());
    EXPECT_TRUE(loop.IsGameClosed());
}

// A build index is a place in the catalogue's registration order (a scene registered again keeps its place);
// the scene loads alone without a state change, and an index outside the catalogue fails before anything
// is unloaded.
TEST_F(StateButtonsTest, LoadSceneButtonLoadsByBuildIndexAndRefusesOthers) {
    auto& catalog = engine::SceneCatalog::Current();
    for (const char* name : {"Zulu", "Alpha", "Mike"}) {
        catalog.Register(name, {[](engine::Scene& s) { s.CreateObject(s.Name() + "Object"); }, nullptr});
    }
    catalog.Register("Zulu", {[](engine::Scene& s) { s.CreateObject("ZuluAgain"); }, nullptr});
    ASSERT_EQ(catalog.BuildOrder(), (std::vector<std::string>{"Zulu", "Alpha", "Mike"}));

    struct Case {
        int index;
        const char* loaded;  // null: refused
    };
    for (const Case& c : {Case{-1, nullptr}, Case{3, nullptr}, Case{1, "Alpha"}, Case{0, "Zulu"}}) {
        SCOPED_TRACE(c.index);
        auto& scenes = engine::SceneManager::Current();
        engine::Scene& host_scene = *scenes.LoadedScenes().front();
        auto& button = Make<LoadSceneButton>(host_scene);
        button.sceneIndex = c.index;
        host.Logs().Clear();
        Tap(button);
        host.RunFrames(1);
        if (c.loaded) {
            ASSERT_EQ(scenes.LoadedScenes().size(), 1u);
            EXPECT_EQ(scenes.LoadedScenes().front()->Name(), c.loaded);
            EXPECT_EQ(host.Logs().Count(engine::LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(scenes.IsLoaded(host_scene.Name()));
            EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "build index " + std::to_string(c.index)));
            button.GetGameObject().Destroy();
        }
    }
    EXPECT_NE(engine::SceneManager::Current().FindObject("ZuluAgain"), nullptr);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::Loading);
}
