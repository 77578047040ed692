/*
 * Builds the developer panel on the fixture's container and taps its buttons by object name, then
 * reads the result from the state machine, the loaded scenes and the mini-game services. The panel
 * and the checks share that container, so a tap changes the very objects that are inspected. The
 * fixture's states load no scenes, so a test that needs one creates it by hand.
 */
#include <gtest/gtest.h>

#include "Debugging/ChangeAppStateButton.h"
#include "Debugging/DeveloperPanel.h"
#include "Debugging/LoadSceneButton.h"
#include "Debugging/PlayMiniGameButton.h"
#include "Debugging/DeveloperTestScene.h"
#include "DebuggingFixture.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "UI/Buttons/OpenViewButton.h"
#include "engine/scene/GameObject.h"

using namespace app;
using namespace app::testing;

namespace {

struct DeveloperPanelTest : DebuggingFixture {
    // Hides the fixture's Tap, hence the qualified call, which also waits out the one-action guard
    // so that taps can follow each other directly. The name must be that of an object on the
    // panel, since the result of Find is used unchecked.
    void Tap(engine::GameObject& panel, const std::string& name) {
        DebuggingFixture::Tap(*panel.GetTransform().Find(name)->GetGameObject().GetComponent<UIButton>());
    }
};

}  // namespace

TEST_F(DeveloperPanelTest, OffersEveryStateAndEveryViewAndChangesState) {
    engine::GameObject& panel = DeveloperPanel::Create(container);
    // Exact counts: a state or view button added to the panel has to be counted here too.
    EXPECT_EQ(panel.GetComponentsInChildren<ChangeAppStateButton>().size(), 6u);
    EXPECT_EQ(panel.GetComponentsInChildren<OpenViewButton>().size(), 11u);
    Tap(panel, "Dev_MainMenu");
    Tap(panel, "Dev_Cartoon");
    EXPECT_EQ(machine.CurrentState(), ApplicationState::Cartoon);
    // The state before Cartoon was MainMenu, so that is where going back must lead.
    Tap(panel, "Dev_Back");
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}

TEST_F(DeveloperPanelTest, LeavingAMiniGameAlsoClosesTheCartoonSceneUnderIt) {
    engine::GameObject& panel = DeveloperPanel::Create(container);
    // Stands under the game as a cartoon's scene would; it has to be loaded before the game is
    // left.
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
    // Three separate effects of one tap: the state has changed, the right game is selected and the
    // loop is on.
    EXPECT_EQ(container.Resolve<MiniGameSelector>().SelectedMiniGame(), MiniGameNames::WhatGrowsWhere);
    EXPECT_TRUE(container.Resolve<MiniGameLoopActivity>().IsLoopActive());
}

// The panel's button loads the test scene alone by its build index, leaving the state as it was. (An empty
// stand-in of the scene, registered first, keeps its place: the panel registers the scene only when missing.)
TEST_F(DeveloperPanelTest, OpensTheDeveloperTestSceneOutsideTheStateMachine) {
    auto& catalog = engine::SceneCatalog::Current();
    // Takes index 0, so the developer scene gets 1 and a lookup that merely returned the first
    // place would fail.
    catalog.Register("Earlier", engine::SceneDefinition{});
    catalog.Register(DeveloperTestScene::Name, {[](engine::Scene& s) { s.CreateObject("StandIn"); }, nullptr});
    engine::GameObject& panel = DeveloperPanel::Create(container);
    EXPECT_EQ(LoadSceneButton::BuildIndexOf(DeveloperTestScene::Name), 1);
    Tap(panel, "Dev_MainMenu");
    // The tap above changed the state but loaded nothing, so this scene gives the load something
    // to replace.
    engine::SceneManager::Current().CreateScene("MainMenu");
    Tap(panel, "Dev_Tests");
    host.RunFrames(2);
    EXPECT_TRUE(engine::SceneManager::Current().IsLoaded(DeveloperTestScene::Name));
    // This object comes from the definition registered above, which shows that creating the panel
    // did not replace it.
    EXPECT_NE(engine::SceneManager::Current().FindObject("StandIn"), nullptr);
    EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("MainMenu"));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}
