#include "Application/Application.h"

#include <stdexcept>

#include "Application/DefaultPorts.h"
#include "Application/ProjectContext.h"
#include "LoadingScreen/LoadingScreenScene.h"
#include "MiniGames/MiniGameScenes.h"
#include "MiniGames/PickingBase/PickingGameScenes.h"
#include "Placeholders/PlaceholderScenes.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"

namespace app {

Application::Application(engine::Runtime& runtime, const engine::Settings& settings)
    : Application(runtime, DefaultPorts::Create(runtime, settings)) {}

Application::Application(engine::Runtime& runtime, ApplicationPorts ports) : runtime_(runtime) {
    if (runtime.FindService<engine::SceneManager>() || runtime.FindService<engine::TaskScheduler>() ||
        runtime.FindService<ProjectContext>())
        throw std::logic_error("The application must be created first on a fresh runtime");
    auto& context = runtime.Service<ProjectContext>();

    auto& catalog = runtime.Service<engine::SceneCatalog>();
    catalog.Register(SceneLoadService::SceneName(Scenes::LoadingScreen), LoadingScreenScene::Definition());
    PlaceholderScenes::Register(catalog);
    MiniGameScenes::Register(catalog);
    PickingGameScenes::Register(catalog);

    context.Start(std::move(ports));
    // The app opens on the loading scene; the state machine is already in Loading and does not enter it.
    engine::SceneManager::Current().LoadScene(SceneLoadService::SceneName(Scenes::LoadingScreen)).Forget();
}

engine::DiContainer& Application::Project() { return runtime_.Service<ProjectContext>().Container(); }

}  // namespace app
