/*
 * Wires the first entry's scene: the scene objects are bound first, then the life cycle, whose
 * constructor needs the selector and card factory among them.
 */
#include "MiniGames/Memories/Memories1Installer.h"

#include "MiniGames/Memories/MemoriesMiniGameLifeCycle.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "MiniGames/Memories/MemoriesSceneBindings.h"
#include "Onboarding/Transition.h"

namespace app {

void Memories1Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    MemoriesSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<MemoriesMiniGameLifeCycle>();
}

}  // namespace app
