#include "Placeholders/PlaceholderScenes.h"

#include <string>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Placeholders/PlaceholderScreen.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

engine::SceneDefinition Placeholder(Scenes sceneName,
                                    std::function<std::function<void()>(engine::DiContainer&)> makeAction) {
    std::string title = SceneLoadService::SceneName(sceneName);
    engine::SceneDefinition definition;
    definition.build = [title](engine::Scene& scene) {
        scene.CreateObject(title + "Placeholder").AddComponent<PlaceholderScreen>().title = title;
    };
    definition.install = [makeAction](engine::Scene& scene, engine::DiContainer& container) {
        if (auto* screen = scene.FindObjectOfType<PlaceholderScreen>(true)) screen->onComplete = makeAction(container);
    };
    return definition;
}

}  // namespace

void PlaceholderScenes::Register(engine::SceneCatalog& catalog) {
    catalog.Register(SceneLoadService::SceneName(Scenes::TechnicalScene), engine::SceneDefinition{});

    catalog.Register(SceneLoadService::SceneName(Scenes::Onboarding),
                     Placeholder(Scenes::Onboarding, [](engine::DiContainer& c) -> std::function<void()> {
                         auto& session = c.Resolve<SessionInfoService>();
                         auto& machine = c.Resolve<AppStateMachine>();
                         return [&session, &machine] {
                             session.CompleteOnboardingAndSave();
                             machine.ChangeState(ApplicationState::MainMenu).Forget();
                         };
                     }));

    catalog.Register(SceneLoadService::SceneName(Scenes::MainMenu),
                     Placeholder(Scenes::MainMenu, [](engine::DiContainer& c) -> std::function<void()> {
                         auto& machine = c.Resolve<AppStateMachine>();
                         return [&machine] { machine.ChangeState(ApplicationState::Cartoon).Forget(); };
                     }));

    catalog.Register(SceneLoadService::SceneName(Scenes::Cartoon),
                     Placeholder(Scenes::Cartoon, [](engine::DiContainer& c) -> std::function<void()> {
                         auto& machine = c.Resolve<AppStateMachine>();
                         // Built during the change into Cartoon, when PreviousState names where it came from.
                         ApplicationState back = machine.PreviousState();
                         return [&machine, back] { machine.ChangeState(back).Forget(); };
                     }));
}

}  // namespace app
