#pragma once
#include <memory>

#include "Application/ApplicationPorts.h"
#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"

namespace app {

// The project scope as a runtime service, so it outlives every scene and every pending wait: it is created
// before the scene manager and the task scheduler, which go first at shutdown. The registry's dispose hooks
// run in a shutdown hook, while the whole engine still runs.
class ProjectContext {
public:
    explicit ProjectContext(engine::Runtime& runtime);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // Binds the ports, installs the registry and runs its initialise hooks; once.
    void Start(ApplicationPorts ports);
    engine::DiContainer& Container() { return *container_; }
    bool Started() const { return container_ != nullptr; }

private:
    engine::Runtime& runtime_;
    ApplicationPorts ports_;
    std::unique_ptr<engine::DiContainer> container_;
};

}  // namespace app
