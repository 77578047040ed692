/*
 * Makes the same bindings as the first entry's installer except for the life cycle type, whose
 * only difference is that GameName reports Memories2.
 */
#include "MiniGames/Memories/Memories2Installer.h"

#include "MiniGames/Memories/Memories2MiniGameLifeCycle.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "MiniGames/Memories/MemoriesSceneBindings.h"
#include "Onboarding/Transition.h"

namespace app {

void Memories2Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    MemoriesSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<Memories2MiniGameLifeCycle>();
}

}  // namespace app
