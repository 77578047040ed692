/*
 * Binds the scene pieces through BathInstaller, then adds its own life cycle in place of the first
 * entry's.
 */
#include "MiniGames/Bath/Bath2Installer.h"

#include "MiniGames/Bath/Bath2MiniGameLifeCycle.h"
#include "MiniGames/Bath/BathInstaller.h"

namespace app::bath {

void Bath2Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& c) {
    BathInstaller::BindSceneObjects(scene, c);
    c.BindInterfacesAndSelf<Bath2MiniGameLifeCycle>();
}

}  // namespace app::bath
