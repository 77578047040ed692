/*
 * Checks that a camera in an additively loaded scene is switched on and off as the application
 * state changes. The fixture puts a real state machine with instant states into the project
 * container, then registers a scene definition that builds a camera and its switch. Tests call
 * RegisterStacked before Load, because loading looks the scene up by name, and then drive the
 * machine with Change. They also cover a state that was current before the load, unloading the
 * scene, and copying the main camera's position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/CameraAutoDisabler.h"
#include "Cameras/CameraInject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// Enters and exits without waiting, so a state change takes no time of its own.
class InstantState final : public IApplicationState {
public:
    explicit InstantState(ApplicationState name) : name_(name) {}
    ApplicationState StateName() const override { return name_; }
    engine::Task<> Enter(ApplicationState) override { co_return; }
    engine::Task<> Exit(ApplicationState) override { co_return; }

private:
    ApplicationState name_;
};

// A state machine in the project scope, and a stacked scene "Stacked" whose camera is switched for one state
// (its camera object starts as `startsActive`), bound the way a scene installer binds it.
struct CameraFixture : ::testing::Test {
    engine::TestHost host;
    // Owns the states, while the machine is given raw pointers. Being declared before the machine,
    // it is destroyed after it.
    std::vector<std::unique_ptr<InstantState>> states;
    std::unique_ptr<AppStateMachine> machine;
    // Declared after the machine it refers to, so the container goes first on destruction.
    engine::DiContainer project;

    CameraFixture() {
        std::vector<IApplicationState*> list;
        for (int v = 1; v <= 6; ++v) {
            states.push_back(std::make_unique<InstantState>(static_cast<ApplicationState>(v)));
            // The pointer stays valid when the vector grows, because the state itself lives on the
            // heap and only its owner moves.
            list.push_back(states.back().get());
        }
        machine = std::make_unique<AppStateMachine>(list);
        machine->Initialize();
        project.BindInstance(*machine);
        engine::SceneManager::Current().SetProjectContainer(&project);
    }

    void RegisterStacked(ApplicationState cameraState, bool startsActive, bool synchronize = false) {
        engine::SceneDefinition def;
        // Captures by value because the builder runs during Load, when this method's parameters no
        // longer exist.
        def.build = [=](engine::Scene& scene) {
            auto& cameraObject = scene.CreateObject("StackedCamera");
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            cameraObject.SetActive(startsActive);
            // The switch sits on an object of its own, so deactivating the camera's object does
            // not deactivate the component that must turn it on again.
            auto& disabler = scene.CreateObject("CameraSwitch").AddComponent<CameraAutoDisabler>();
            disabler.applicationState = cameraState;
            disabler.camera = &camera;
            disabler.synchronizePosition = synchronize;
        };
        def.install = [](engine::Scene& scene, engine::DiContainer& c) {
            auto& same = CameraInject::BindCameraAutoDisabler(c, *scene.FindObjectOfType<CameraAutoDisabler>(true));
            // Binding hands back the container it was given, so calls can be chained.
            EXPECT_EQ(&same, &c);
        };
        engine::SceneCatalog::Current().Register("Stacked", def);
    }
    void Load(const char* name) {
        auto load = engine::SceneManager::Current().LoadScene(name, engine::LoadSceneMode::Additive);
        // Loading needs frames to pass, so the host is stepped until the task completes, with a
        // limit of 1 s.
        host.RunUntil([&] { return load.IsCompleted(); }, 1.0);
        load.GetResult();
    }
    void Change(ApplicationState s) {
        auto change = machine->ChangeState(s);
        host.RunUntil([&] { return change.IsCompleted(); }, 1.0);
        change.GetResult();
    }
    static bool CameraOn() {
        auto* o = engine::SceneManager::Current().FindObject("StackedCamera");
        // Also false when there is no such object, so a false result alone does not prove that the
        // scene is loaded.
        return o && o->ActiveSelf();
    }
};

}  // namespace

TEST_F(CameraFixture, TheCameraIsOnOnlyWhileItsStateIsCurrent) {
    Change(ApplicationState::MainMenu);
    RegisterStacked(ApplicationState::MainMenu, true);
    Load("Stacked");
    struct Step {
        ApplicationState state;
        bool on;
    };
    // Goes through both switches twice and also moves between two foreign states, MiniGame to
    // Cartoon, where the camera must simply stay off.
    for (Step step : {Step{ApplicationState::Cartoon, false}, Step{ApplicationState::MiniGame, false},
                      Step{ApplicationState::Cartoon, false}, Step{ApplicationState::MainMenu, true},
                      Step{ApplicationState::MiniGame, false}, Step{ApplicationState::MainMenu, true}}) {
        Change(step.state);
        EXPECT_EQ(CameraOn(), step.on) << ToString(step.state);
    }
}

// The state was already current when the scene came: its own setting holds until the next change.
TEST_F(CameraFixture, TheSceneSettingHoldsUntilTheFirstChangeAfterTheSceneInitialised) {
    Change(ApplicationState::Cartoon);
    RegisterStacked(ApplicationState::Cartoon, false);
    Load("Stacked");
    // Gives a late correction three frames to show itself; the camera must stay off although its
    // state is current.
    host.RunFrames(3);
    EXPECT_FALSE(CameraOn());
    // Leaving and coming back is needed: the camera follows changes, so it comes on when Cartoon
    // is entered again.
    Change(ApplicationState::MiniGame);
    EXPECT_FALSE(CameraOn());
    Change(ApplicationState::Cartoon);
    EXPECT_TRUE(CameraOn());
}

TEST_F(CameraFixture, AnUnloadedSceneNoLongerFollowsTheMachine) {
    Change(ApplicationState::MainMenu);
    RegisterStacked(ApplicationState::MainMenu, true);
    Load("Stacked");
    auto unload = engine::SceneManager::Current().UnloadScene("Stacked");
    // The component has to be gone before the machine changes again, so the unload is run to its
    // end first.
    host.RunUntil([&] { return unload.IsCompleted(); }, 1.0);
    unload.GetResult();
    // Would touch the destroyed component if it were still subscribed (caught by the sanitizer build).
    Change(ApplicationState::Cartoon);
    // MainMenu is the state that would switch the camera on, so together the two changes exercise
    // both directions.
    Change(ApplicationState::MainMenu);
    // Checks the release directly, so the test can also fail in a build without the sanitizer.
    EXPECT_EQ(machine->OnStateChanged.HandlerCount(), 0u);
}

TEST_F(CameraFixture, SynchronizeTakesTheMainCameraPositionOnceAtCreation) {
    auto& below = engine::SceneManager::Current().CreateScene("Below");
    auto& mainObject = below.CreateObject("Main");
    // The camera to copy from is marked by this tag, and its x and y differ from the (0, 0) given
    // to the stacked camera.
    mainObject.SetTag("MainCamera");
    mainObject.AddComponent<engine::Camera>();
    mainObject.GetTransform().SetPosition({3.0f, 2.0f, -10.0f});

    RegisterStacked(ApplicationState::Cartoon, true, true);
    // No state change happens in this test, so the position must be taken while the scene is being
    // created.
    Load("Stacked");
    auto* stacked = engine::SceneManager::Current().FindObject("StackedCamera");
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->GetTransform().Position(), (engine::Vector3{3.0f, 2.0f, -10.0f}));

    mainObject.GetTransform().SetPosition({8.0f, 0.0f, -10.0f});
    host.RunFrames(2);
    // Still the old position after the main camera moved to x = 8: it is copied once and not
    // followed.
    EXPECT_EQ(stacked->GetTransform().Position(), (engine::Vector3{3.0f, 2.0f, -10.0f}));
}
