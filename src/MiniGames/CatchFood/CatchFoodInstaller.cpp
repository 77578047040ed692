/*
 * Registers the catching game's parts in the container: first the components found in the scene,
 * then the two classes bound by type.
 */
#include "MiniGames/CatchFood/CatchFoodInstaller.h"

#include "MiniGames/CatchFood/BackgroundController.h"
#include "MiniGames/CatchFood/CatchFoodGameService.h"
#include "MiniGames/CatchFood/CatchFoodLearning.h"
#include "MiniGames/CatchFood/CatchFoodMiniGameLifeCycle.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/CatchFood/FallingItemsSpawner.h"
#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "Onboarding/Transition.h"

namespace app::catch_food {

// The order decides which missing piece is reported: if both the transition and the catcher are
// absent, the error names the transition. A throw leaves the bindings made before it in the
// container.
void CatchFoodInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<fishing::FishMoveAnchors>(scene, "FishMoveAnchors"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    container.BindInstance(MiniGameSceneKit::Required<GiftsProgressBar>(scene, "GiftsProgressBar"));
    container.BindInstance(MiniGameSceneKit::Required<CatcherController>(scene, "CatcherController"));
    container.BindInstance(MiniGameSceneKit::Required<FallingItemsSpawner>(scene, "FallingItemsSpawner"));
    container.BindInstance(MiniGameSceneKit::Required<BackgroundController>(scene, "BackgroundController"));
    container.BindInstance(MiniGameSceneKit::Required<CatchFoodLearning>(scene, "CatchFoodLearning"));
    // Bound by type under their interfaces as well as their own class, after the scene pieces are
    // known to exist.
    container.BindInterfacesAndSelf<CatchFoodGameService>();
    container.BindInterfacesAndSelf<CatchFoodMiniGameLifeCycle>();
}

}  // namespace app::catch_food
