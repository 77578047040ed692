/*
 * Sets up injection for the first entry: the shared scene objects go in as instances, then the
 * life cycle that takes them by constructor.
 */
#include "MiniGames/Forms/FormsInstaller.h"

#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/FormsMiniGameLifeCycle.h"
#include "MiniGames/Forms/FormsLearning.h"
#include "MiniGames/Forms/FormsSceneBindings.h"
#include "MiniGames/Forms/ShapesContainer.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "Onboarding/Transition.h"

namespace app {

void FormsInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    FormsSceneBindings::BindSceneObjects(scene, container);
    // Bound under its Interfaces list as well as its own type.
    container.BindInterfacesAndSelf<FormsMiniGameLifeCycle>();
}

}  // namespace app
