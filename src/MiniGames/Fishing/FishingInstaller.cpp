/*
 * Finds the scene's components and binds them as ready instances, then lets the container create
 * the life cycle from them. The scene has to be built first, since a lookup that fails throws and
 * stops the remaining bindings.
 */
#include "MiniGames/Fishing/FishingInstaller.h"

#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/FishFactory.h"
#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "MiniGames/Fishing/FishSpritesContainer.h"
#include "MiniGames/Fishing/Fisher.h"
#include "MiniGames/Fishing/FishesProgressBar.h"
#include "MiniGames/Fishing/FishingLearning.h"
#include "MiniGames/Fishing/FishingMiniGameLifeCycle.h"
#include "MiniGames/Fishing/Sea.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app::fishing {

void FishingInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    // The string is not an object's name: the FishSpritesContainer, for one, sits on the object
    // Gameplay.
    container.BindInstance(MiniGameSceneKit::Required<Fisher>(scene, "Fisher"));
    container.BindInstance(MiniGameSceneKit::Required<FishSpritesContainer>(scene, "FishSpritesContainer"));
    container.BindInstance(MiniGameSceneKit::Required<Customer>(scene, "Customer"));
    container.BindInstance(MiniGameSceneKit::Required<FishMoveAnchors>(scene, "FishMoveAnchors"));
    container.BindInstance(MiniGameSceneKit::Required<Sea>(scene, "Sea"));
    container.BindInstance(MiniGameSceneKit::Required<FishesProgressBar>(scene, "FishesProgressBar"));
    container.BindInstance(MiniGameSceneKit::Required<FishingLearning>(scene, "FishingLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    // Its list of types is filled before the game starts.
    container.BindInterfacesAndSelf(MiniGameSceneKit::Required<FishFactory>(scene, "FishFactory"));
    // Unlike the others, this one is not in the scene. Its constructor also takes services not
    // bound here, such as IHaptics, which the container must be able to resolve.
    container.BindInterfacesAndSelf<FishingMiniGameLifeCycle>();
}

}  // namespace app::fishing
