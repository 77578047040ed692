/*
 * Binds the scene's objects first, then the life cycle of the second game, which can be resolved
 * by its interfaces or its own type.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasure2Installer.h"

#include "MiniGames/RaspberryTreasure/RaspberryTreasure2LifeCycle.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureSceneBindings.h"

namespace app {

void RaspberryTreasure2Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    RaspberryTreasureSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<RaspberryTreasure2LifeCycle>();
}

}  // namespace app
