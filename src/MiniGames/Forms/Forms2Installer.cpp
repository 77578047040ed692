/*
 * Sets up injection for the second entry: the shared scene objects go in as instances, then the
 * life cycle, whose inherited constructor takes them.
 */
#include "MiniGames/Forms/Forms2Installer.h"

#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/Forms2MiniGameLifeCycle.h"
#include "MiniGames/Forms/FormsLearning.h"
#include "MiniGames/Forms/FormsSceneBindings.h"
#include "MiniGames/Forms/ShapesContainer.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "Onboarding/Transition.h"

namespace app {

void Forms2Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    FormsSceneBindings::BindSceneObjects(scene, container);
    // Only this type differs from FormsInstaller; it brings the entry's own GameName.
    container.BindInterfacesAndSelf<Forms2MiniGameLifeCycle>();
}

}  // namespace app
