/*
 * Binds the scene's objects first and then the life cycle, whose constructor takes them together
 * with services bound elsewhere.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasureInstaller.h"

#include "MiniGames/RaspberryTreasure/RaspberryTreasureLifeCycle.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureSceneBindings.h"

namespace app {

void RaspberryTreasureInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    RaspberryTreasureSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<RaspberryTreasureLifeCycle>();
}

}  // namespace app
