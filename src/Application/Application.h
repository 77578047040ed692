#pragma once
#include "Application/ApplicationPorts.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/di/DiContainer.h"
#include "engine/settings/Settings.h"

namespace app {

// The whole app start: registers the scenes, builds the project registry, runs its initialise hooks and
// opens the loading scene (its flow then leads to the onboarding or the map). Create it first on a fresh
// runtime, before any scene or wait exists; the app then lives as long as the runtime, and its end-of-run
// hooks run when the runtime shuts down.
class Application {
public:
    Application(engine::Runtime& runtime, ApplicationPorts ports);
    // The ports of a desktop run, from the run's settings (the data folder resolved).
    Application(engine::Runtime& runtime, const engine::Settings& settings);

    engine::DiContainer& Project();
    template <typename T>
    T& Resolve() {
        return Project().Resolve<T>();
    }
    // The engine device behind the app's device port, for the frame loop to feed SDL events to (focus,
    // pause, quit); null when the port is not the engine's (tests).
    engine::Device* PlatformDevice();
    // One frame of the app.
    void Step() { runtime_.Step(); }

private:
    engine::Runtime& runtime_;
};

}  // namespace app
