#include <gtest/gtest.h>

#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/IApplicationState.h"
#include "Debugging/ChangeAppStateButton.h"
#include "Debugging/DeveloperPanel.h"
#include "Debugging/PlayMiniGameButton.h"
#include "ApplicationStateMachine/MiniGameStates.h"
#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/Audio/AudioService.h"
#include "app/Fakes/FakeAudio.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Buttons/OpenViewButton.h"
#include "UI/Views/ViewService.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

struct InstantState : IApplicationState {
    explicit InstantState(ApplicationState s) : state(s) {}
    ApplicationState state;
    ApplicationState StateName() const override { return state; }
    engine::Task<> Enter(ApplicationState) override { co_return; }
    engine::Task<> Exit(ApplicationState) override { co_return; }
};

struct DeveloperPanelTest : ::testing::Test {
    InstantState loading{ApplicationState::Loading}, menu{ApplicationState::MainMenu},
        cartoon{ApplicationState::Cartoon}, game{ApplicationState::MiniGame};
    AppStateMachine machine{std::vector<IApplicationState*>{&loading, &menu, &cartoon, &game}};
    engine::DiContainer container;
    engine::TestHost host;
    app::testing::FakeAudio audio;

    DeveloperPanelTest() {
        container.BindInstance(machine);
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        container.BindSingle<ViewService>();
        container.BindInterfacesAndSelf<MiniGameStates>();
        InstallActivitySelectingServices(container, MiniGameOrderConfig{});
        machine.Initialize();
    }
    void Tap(engine::GameObject& panel, const std::string& name) {
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        auto* button = panel.GetTransform().Find(name)->GetGameObject().GetComponent<UIButton>();
        button->OnPointerDown({});
        button->OnPointerUp({});
        host.RunFrames(1);
    }
};

}  // namespace

TEST_F(DeveloperPanelTest, OffersEveryStateAndEveryViewAndChangesState) {
    engine::GameObject& panel = DeveloperPanel::Create(container);
    EXPECT_EQ(panel.GetComponentsInChildren<ChangeAppStateButton>().size(), 6u);
    EXPECT_EQ(panel.GetComponentsInChildren<OpenViewButton>().size(), 11u);
    Tap(panel, "Dev_MainMenu");
    Tap(panel, "Dev_Cartoon");
    EXPECT_EQ(machine.CurrentState(), ApplicationState::Cartoon);
    Tap(panel, "Dev_Back");
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}

TEST_F(DeveloperPanelTest, LeavingAMiniGameAlsoClosesTheCartoonSceneUnderIt) {
    engine::GameObject& panel = DeveloperPanel::Create(container);
    engine::SceneManager::Current().CreateScene("Cartoon");
    Tap(panel, "Dev_MiniGame");
    Tap(panel, "Dev_MainMenu");
    host.RunFrames(2);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Cartoon"));
}

// Every game entry has its button, which starts that game as the map does: first in a loop.
TEST_F(DeveloperPanelTest, StartsEveryMiniGameFirstInALoop) {
    engine::GameObject& panel = DeveloperPanel::Create(container);
    EXPECT_EQ(panel.GetComponentsInChildren<PlayMiniGameButton>().size(), 24u);
    Tap(panel, "Dev_MainMenu");
    Tap(panel, "Dev_WhatGrowsWhere");
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MiniGame);
    EXPECT_EQ(container.Resolve<MiniGameSelector>().SelectedMiniGame(), MiniGameNames::WhatGrowsWhere);
    EXPECT_TRUE(container.Resolve<MiniGameLoopActivity>().IsLoopActive());
}
