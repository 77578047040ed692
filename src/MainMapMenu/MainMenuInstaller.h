#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// The map scene's bindings: its scroller, music and object-tap sender by instance, its camera auto-disabler
// with its hooks, the screen-view sender made by the container (it listens from the initialise step), and
// what the bedtime and suggestion screens bind. It also starts the quiet download of the cartoons' first
// clips, which belongs to the clip loader and outlives the map.
class MainMenuInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
