#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// The cartoon scene's bindings, in order: its curtain, the factories of the cartoon table and the cartoon
// player, the camera auto-disabler, the video hand-over (MediaPlayerSetter) and the life cycle.
class CartoonsSceneInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
