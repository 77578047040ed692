/*
 * Fills the container for the raspberry game; BindInterfacesAndSelf makes the life cycle available
 * under its interfaces as well as its own type.
 */
#include "MiniGames/PickRaspberries/PickRaspberriesInstaller.h"

#include "MiniGames/PickRaspberries/PickRaspberriesMiniGameLifeCycle.h"
#include "MiniGames/PickingBase/PickingSceneParts.h"

namespace app {

void PickRaspberriesInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    PickingSceneParts::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<PickRaspberriesMiniGameLifeCycle>();
}

}  // namespace app
