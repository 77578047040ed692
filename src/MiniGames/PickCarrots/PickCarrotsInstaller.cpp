/*
 * Fills the container for the carrot scene: the shared picking parts and the music first, then the
 * life cycle that takes them in its constructor.
 */
#include "MiniGames/PickCarrots/PickCarrotsInstaller.h"

#include <stdexcept>

#include "MiniGames/PickCarrots/PickCarrotsMiniGameLifeCycle.h"
#include "MiniGames/PickingBase/PickingSceneParts.h"
#include "Services/Audio/BackgroundMusic.h"

namespace app {

void PickCarrotsInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    PickingSceneParts::BindSceneObjects(scene, container);
    auto* music = scene.FindObjectOfType<BackgroundMusic>(true);
    // Stops here with the scene's name instead of binding a missing object.
    if (!music) throw std::runtime_error("The scene " + scene.Name() + " has no BackgroundMusic");
    container.BindInstance(*music);
    container.BindInterfacesAndSelf<PickCarrotsMiniGameLifeCycle>();
}

}  // namespace app
