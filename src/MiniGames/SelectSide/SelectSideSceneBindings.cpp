/*
 * Finds the components that the side-sorting classes take by injection and binds those instances
 * in the container. The lookups go by object name, so the first three names must match the ones
 * SelectSideScene::Build gives its objects.
 */
#include "MiniGames/SelectSide/SelectSideSceneBindings.h"

#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideLearning.h"
#include "MiniGames/SelectSide/Sides.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app {

void SelectSideSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(
        MiniGameSceneKit::Required<ObjectsForPlacementContainer>(scene, "ObjectsForPlacementContainer"));
    container.BindInstance(MiniGameSceneKit::Required<SelectSideLearning>(scene, "SelectSideLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Sides>(scene, "Sides"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
}

}  // namespace app
