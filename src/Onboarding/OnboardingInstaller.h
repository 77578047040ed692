#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// The onboarding scene's bindings: its skip button, video player, curtain, video list, progress bar and
// video surface by instance, its camera's auto-disabler, then the life cycle that runs the flow.
class OnboardingInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
