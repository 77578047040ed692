/*
 * Owns the project-wide container and the ports bound into it, from Start until destruction. Start
 * keeps the ports, binds them, installs the project bindings and then runs the initialise hooks.
 */
#include "Application/ProjectContext.h"

#include <stdexcept>

#include "Installers/ProjectInstaller.h"
#include "engine/scene/SceneManager.h"

namespace app {

ProjectContext::ProjectContext(engine::Runtime& runtime) : runtime_(runtime) {}

ProjectContext::~ProjectContext() {
    if (container_) container_->Dispose();
    container_.reset();
}

void ProjectContext::Start(ApplicationPorts ports) {
    if (container_) throw std::logic_error("The project context has started already");
    ports_ = std::move(ports);
    // If a later step throws, container_ stays set, so a second Start is refused.
    container_ = std::make_unique<engine::DiContainer>();
    auto& c = *container_;
    c.BindInstance(*ports_.preferences);
    c.BindInstance(*ports_.device);
    c.BindInstance(*ports_.localization);
    c.BindInstance(*ports_.textResources);
    c.BindInstance(*ports_.onlineServices);
    c.BindInstance(*ports_.pointer);
    c.BindInstance(*ports_.cameras);
    c.BindInstance(*ports_.haptics);
    ProjectInstaller installer;
    c.Install(installer);
    // Set before Initialize, so the scene manager already has the container when the hooks run.
    engine::SceneManager::Current().SetProjectContainer(container_.get());
    c.Initialize();
    runtime_.AddShutdownHook([this] { container_->RunDisposeHooks(); });
}

}  // namespace app
