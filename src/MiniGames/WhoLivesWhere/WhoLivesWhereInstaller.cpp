/*
 * Fills the container for the scene: the shared binder supplies the side-sorting objects, and the
 * game's own life cycle is added after them.
 */
#include "MiniGames/WhoLivesWhere/WhoLivesWhereInstaller.h"

#include "MiniGames/WhoLivesWhere/WhoLivesWhereLifeCycle.h"
#include "MiniGames/SelectSide/SelectSideSceneBindings.h"

namespace app {

void WhoLivesWhereInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    SelectSideSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<WhoLivesWhereLifeCycle>();
}

}  // namespace app
