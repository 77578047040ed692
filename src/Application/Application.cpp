/*
 * Assembles the app on a fresh runtime in a fixed order: scenes and templates are registered, the
 * project context starts with the ports, the persistent objects are created, and the loading scene
 * is requested. The settings constructor builds the default ports and delegates to the other one.
 * Lasting state sits in runtime services, so this object holds only a reference to the runtime and
 * looks the project container up on each call.
 */
#include "Application/Application.h"

#include <stdexcept>

#include "Application/DefaultPorts.h"
#include "Application/ProjectContext.h"
#include "Cartoons/CartoonScene.h"
#include "Cartoons/Interactives/InteractiveTemplates.h"
#include "Debugging/DeveloperPanel.h"
#include "LoadingScreen/LoadingScreenScene.h"
#include "MainMapMenu/MainMapScene.h"
#include "MiniGames/MiniGameScenes.h"
#include "MiniGames/PickingBase/PickingGameScenes.h"
#include "Onboarding/OnboardingScene.h"
#include "Platform/EngineDevice.h"
#include "Services/Audio/AudioResumer.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "UI/Views/CartoonPause/CartoonPauseViewInject.h"
#include "UI/Views/Continue/ContinueViewInject.h"
#include "UI/Views/EmailSend/EmailSendViewInject.h"
#include "UI/Views/GiveFive/GiveFiveViewInject.h"
#include "UI/Views/InternetConnection/InternetConnectionViewInject.h"
#include "UI/Views/Language/LanguageViewInject.h"
#include "UI/Views/Loading/LoadingViewInject.h"
#include "UI/Views/ParentalGate/ParentalGateInject.h"
#include "UI/Views/RateUs/RateUsViewInject.h"
#include "UI/Views/SelectActivity/SelectActivityViewInject.h"
#include "UI/Views/Settings/SettingViewInject.h"
#include "Services/Analytics/FacebookInitializer.h"
#include "Services/Analytics/TenjinInitializer.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"

namespace app {

Application::Application(engine::Runtime& runtime, const engine::Settings& settings)
    : Application(runtime, DefaultPorts::Create(runtime, settings)) {
    // The delegated constructor has finished by now, so the project context is started and its
    // container can be given to the panel.
    if (settings.dev) DeveloperPanel::Create(Project());
}

Application::Application(engine::Runtime& runtime, ApplicationPorts ports) : runtime_(runtime) {
    // FindService only looks, whereas Service creates what is absent. Finding one of these three
    // means that a scene, a task or another Application came first; throwing here stops a second
    // Application before it registers anything twice.
    if (runtime.FindService<engine::SceneManager>() || runtime.FindService<engine::TaskScheduler>() ||
        runtime.FindService<ProjectContext>())
        throw std::logic_error("The application must be created first on a fresh runtime");
    // Created ahead of the catalogs but started only once they are filled.
    auto& context = runtime.Service<ProjectContext>();

    auto& catalog = runtime.Service<engine::SceneCatalog>();
    // Registration and the load at the end both take the name from SceneName, so the catalog key
    // and the requested scene cannot drift apart.
    catalog.Register(SceneLoadService::SceneName(Scenes::LoadingScreen), LoadingScreenScene::Definition());
    // Loaded on top once at start-up; it holds nothing of its own.
    catalog.Register(SceneLoadService::SceneName(Scenes::TechnicalScene), engine::SceneDefinition{});
    MainMapScene::Register(catalog);
    MiniGameScenes::Register(catalog);
    PickingGameScenes::Register(catalog);
    CartoonScene::Register(catalog);
    OnboardingScene::Register(catalog);
    auto& templates = runtime.Service<engine::TemplateCatalog>();
    SelectActivityViewInject::RegisterTemplate(templates);
    LoadingViewInject::RegisterTemplate(templates);
    LanguageViewInject::RegisterTemplate(templates);
    SettingViewInject::RegisterTemplate(templates);
    InternetConnectionViewInject::RegisterTemplate(templates);
    GiveFiveViewInject::RegisterTemplate(templates);
    CartoonPauseViewInject::RegisterTemplate(templates);
    ParentalGateInject::RegisterTemplate(templates);
    ContinueViewInject::RegisterTemplate(templates);
    RateUsViewInject::RegisterTemplate(templates);
    EmailSendViewInject::RegisterTemplate(templates);
    InteractiveTemplates::Register(templates);

    // Comes after all the registrations, so that whatever runs during the start can find the
    // scenes and templates. The ports are moved into the context and must not be used here
    // afterwards.
    context.Start(std::move(ports));
    // The social and attribution clients start with the app and live as long as it does.
    {
        auto& scenes = engine::SceneManager::Current();
        // Gives the components added in this block the project container to be built with, so it
        // must stand before the first AddComponent. It ends with the block, before the loading
        // scene is requested.
        engine::SceneManager::ConstructionScope scope(&context.Container());
        auto& online = scenes.PersistentScene().CreateObject("OnlineServices");
        online.AddComponent<FacebookInitializer>();
        online.AddComponent<TenjinInitializer>();
        // Focus loss pauses what plays and focus regained resumes exactly that, for the whole run.
        scenes.PersistentScene().CreateObject("AudioResumer").AddComponent<AudioResumer>();
    }
    // The app opens on the loading scene; the state machine is already in Loading and does not enter it.
    engine::SceneManager::Current().LoadScene(SceneLoadService::SceneName(Scenes::LoadingScreen)).Forget();
}

engine::Device* Application::PlatformDevice() {
    // A dynamic_cast of null gives null, so a missing device and one of another type both end as
    // null.
    auto* device = dynamic_cast<EngineDevice*>(Project().TryResolve<IDevice>());
    return device ? &device->Engine() : nullptr;
}

engine::DiContainer& Application::Project() { return runtime_.Service<ProjectContext>().Container(); }

}  // namespace app
