/*
 * Serves as the scene's install step: the shared side-sorting objects are bound from the built
 * scene, then the life cycle that plays on them.
 */
#include "MiniGames/WhatGrowsWhere/WhatGrowsWhereInstaller.h"

#include "MiniGames/WhatGrowsWhere/WhatGrowsWhereLifeCycle.h"
#include "MiniGames/SelectSide/SelectSideSceneBindings.h"

namespace app {

void WhatGrowsWhereInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    SelectSideSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<WhatGrowsWhereLifeCycle>();
}

}  // namespace app
