/*
 * Takes four components from an already built memory scene and gives each one to the scene's
 * container as an existing instance. The scene must be built first, because the first component
 * that cannot be found throws and the bindings after it are not made.
 */
#include "MiniGames/Memories/MemoriesSceneBindings.h"

#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/MemoriesLearning.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app {

void MemoriesSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<LeafsFactory>(scene, "LeafsFactory"));
    container.BindInstance(MiniGameSceneKit::Required<MemoriesLevelSelector>(scene, "MemoriesLevelSelector"));
    container.BindInstance(MiniGameSceneKit::Required<MemoriesLearning>(scene, "MemoriesLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
}

}  // namespace app
