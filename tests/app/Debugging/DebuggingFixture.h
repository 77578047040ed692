#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/IApplicationState.h"
#include "ApplicationStateMachine/MiniGameStates.h"
#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/Audio/AudioService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/ViewService.h"
#include "app/Fakes/FakeAudio.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// A state that is entered and left at once.
struct InstantState : IApplicationState {
    explicit InstantState(ApplicationState s) : state(s) {}
    ApplicationState state;
    ApplicationState StateName() const override { return state; }
    engine::Task<> Enter(ApplicationState) override { co_return; }
    engine::Task<> Exit(ApplicationState) override { co_return; }
};

// A state whose Enter takes a second, so a change into it is still running when a button is tapped.
struct SlowState : IApplicationState {
    explicit SlowState(ApplicationState s) : state(s) {}
    ApplicationState state;
    ApplicationState StateName() const override { return state; }
    engine::Task<> Enter(ApplicationState) override { co_await engine::Delay(1.0); }
    engine::Task<> Exit(ApplicationState) override { co_return; }
};

// A project container with a state machine of instant states (in Loading, as at launch), the buttons'
// services, the view service and the mini-game loop services.
struct DebuggingFixture : ::testing::Test {
    InstantState loading{ApplicationState::Loading}, menu{ApplicationState::MainMenu},
        cartoon{ApplicationState::Cartoon}, game{ApplicationState::MiniGame};
    SlowState gameSwitch{ApplicationState::GameSwitchState};
    AppStateMachine machine{std::vector<IApplicationState*>{&loading, &menu, &cartoon, &game, &gameSwitch}};
    engine::DiContainer container;
    engine::TestHost host;
    FakeAudio audio;

    DebuggingFixture() {
        container.BindInstance(machine);
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        container.BindSingle<ViewService>();
        container.BindInterfacesAndSelf<MiniGameStates>();
        InstallActivitySelectingServices(container, MiniGameOrderConfig{});
        machine.Initialize();
    }

    // A component of type T on a new object of `scene`, injected from the project container.
    template <typename T>
    T& Make(engine::Scene& scene, const std::string& name = "Button") {
        engine::SceneManager::ConstructionScope scope(&container);
        return scene.CreateObject(name).AddComponent<T>();
    }

    // A press and a release in place, on a frame the one-action guard is free, then that frame's end.
    void Tap(UIButton& button) {
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        button.OnPointerDown({});
        button.OnPointerUp({});
        host.RunFrames(1);
    }
};

}  // namespace app::testing
