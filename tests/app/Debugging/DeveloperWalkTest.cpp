/*
 * Walks through the whole application on fake ports, tapping panel buttons by name and waiting for
 * each result before the next tap. The order matters, since each step starts from the state and
 * scenes the previous one left. The first walk starts without a saved session and reaches the test
 * scene from the map; the second starts from a saved one and opens that scene in the middle of a
 * game. Log checks cover the time since the last Clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Debugging/DeveloperPanel.h"
#include "Debugging/DeveloperTestScene.h"
#include "Debugging/MiniGameDebugButtons.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/Language/LanguageService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

// A developer's walk through the real registry with real taps: from the map into a game and out of it with the
// panel's game buttons, then into the test scene, where the aids act on the services.
TEST(DeveloperWalk, ThroughAGameAndTheTestScene) {
    engine::TestHost host;
    ApplicationPorts ports;
    // The ports are moved into the application below, so fakes is what the test keeps to reach the
    // haptics and preferences afterwards.
    FakePorts fakes = FakePorts::Make(ports);
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    auto& scenes = engine::SceneManager::Current();
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Onboarding; }, 10.0));
    DeveloperPanel::Create(application.Project());
    // Drops the start-up messages, so the log checks below and the final search for errors concern
    // the walk alone.
    host.Logs().Clear();
    engine::InputScript taps(host);
    auto tap = [&](const char* name) {
        // Spaces the taps out, so that the one-action guard does not swallow one because of the
        // tap before it.
        host.RunFrames(4);
        taps.TapObject(name);
    };

    tap("Dev_MainMenu");
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 5.0));
    tap("Dev_WhatGrowsWhere");
    ASSERT_TRUE(host.RunUntil([&] { return scenes.FindObject(MiniGameDebugButtons::ObjectName) != nullptr; }, 10.0));
    // The name is copied now because the object goes away with its scene, and the wait below still
    // needs it.
    std::string game = scenes.FindObject(MiniGameDebugButtons::ObjectName)->GetScene().Name();
    host.RunFor(1.0);
    tap("Dev_Close game");
    ASSERT_TRUE(host.RunUntil([&] { return !scenes.IsLoaded(game); }, 10.0)) << "the game closes";
    tap("Dev_MainMenu");
    // Reaching the state is not enough: a tap made while a change is still running could have its
    // request dropped.
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu && !machine.IsChanging(); },
                              10.0));

    tap("Dev_Tests");
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded(DeveloperTestScene::Name); }, 5.0));
    tap("Dev_Haptic");
    // Compares the whole list, so a second haptic call would fail as well.
    EXPECT_EQ(fakes.haptics->calls, (std::vector<std::string>{"Light"}));
    tap("Dev_Language ES");
    EXPECT_EQ(application.Resolve<LanguageService>().CurrentLanguage(), Language::ES);
    tap("Dev_Taps same frame");
    host.RunFrames(4);
    // Both targets are tapped on one frame, and the guard lets just the first act.
    EXPECT_TRUE(host.Logs().Contains("Target A acted"));
    EXPECT_FALSE(host.Logs().Contains("Target B acted"));
    tap("Dev_Transition");
    // Long enough for the curtain to close, after which the last of the three messages appears.
    host.RunFor(1.0);
    EXPECT_TRUE(host.Logs().Contains("Three"));
    tap("Dev_Help hand");
    host.RunFor(5.0);
    EXPECT_TRUE(host.Logs().Contains("Complete"));
    for (const auto& e : host.Logs().Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

// The test scene opened while a game runs leaves the game for the map first, so the state buttons still
// change state afterwards (the game's exit has no scene to miss).
TEST(DeveloperWalk, TheTestSceneOpenedDuringAGameLeavesTheStatesWorking) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    // Must be stored before the application is built, since start-up decides by it: with
    // onboarding completed the app opens on the map, not in Onboarding as in the walk above.
    fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    auto& scenes = engine::SceneManager::Current();
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 10.0));
    DeveloperPanel::Create(application.Project());
    engine::InputScript taps(host);
    auto tap = [&](const char* name) {
        host.RunFrames(4);
        taps.TapObject(name);
    };
    // Waits until the state is reached and the change into it has ended; it gives false after 10
    // seconds, which the asserts turn into a failure.
    auto settled = [&](ApplicationState state) {
        return host.RunUntil([&] { return machine.CurrentState() == state && !machine.IsChanging(); }, 10.0);
    };

    tap("Dev_PickCarrots");
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded("PickCarrotsMiniGame"); }, 10.0));
    // The scene can be loaded before the change of state has finished, so the two are waited for
    // separately.
    ASSERT_TRUE(settled(ApplicationState::MiniGame));
    // Cleared while the game runs, so a complaint found at the end comes from leaving it or from a
    // later step.
    host.Logs().Clear();
    tap("Dev_Tests");
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded(DeveloperTestScene::Name); }, 10.0));
    EXPECT_FALSE(scenes.IsLoaded("PickCarrotsMiniGame"));
    EXPECT_FALSE(application.Resolve<MiniGameLoopActivity>().IsLoopActive());

    // Goes to another state and back, which proves that the machine still accepts changes after
    // the game was left.
    tap("Dev_Cartoon");
    ASSERT_TRUE(settled(ApplicationState::Cartoon));
    tap("Dev_MainMenu");
    ASSERT_TRUE(settled(ApplicationState::MainMenu));
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded("MainMenu"); }, 10.0));
    // This is the text of a complaint about a missing scene, which would show that an exit tried
    // to close one already gone.
    EXPECT_FALSE(host.Logs().Contains("is not loaded"));
}
