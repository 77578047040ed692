/*
 * Looks up the scene's animation controller and binds it by instance ahead of the life cycle,
 * whose constructor takes it by reference; a scene without one ends the install with a
 * logic_error.
 */
#include "LoadingScreen/LoadingScreenInstaller.h"

#include <stdexcept>

#include "LoadingScreen/LoadingScreenAnimationController.h"
#include "LoadingScreen/LoadingScreenLifeCycle.h"

namespace app {

void LoadingScreenInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    auto* animation = scene.FindObjectOfType<LoadingScreenAnimationController>(true);
    if (!animation) throw std::logic_error("The loading scene has no LoadingScreenAnimationController");
    container.BindInstance(*animation);
    container.BindInterfacesAndSelf<LoadingScreenLifeCycle>();
}

}  // namespace app
