/*
 * Takes the components already placed in the scene and binds them as instances, so that classes
 * asking for these types get those very objects. The life cycle's constructor takes all seven; its
 * state machine, reward presenter, loop activity and analytics are not bound here.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasureSceneBindings.h"

#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLearning.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app {

void RaspberryTreasureSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    // Each lookup runs just before its own binding, so a missing object stops the install with the
    // earlier ones already bound.
    container.BindInstance(MiniGameSceneKit::Required<ParallaxBackground>(scene, "ParallaxBackground"));
    container.BindInstance(MiniGameSceneKit::Required<ObstaclesFactory>(scene, "ObstaclesFactory"));
    container.BindInstance(MiniGameSceneKit::Required<ObstaclesMover>(scene, "ObstaclesMover"));
    container.BindInstance(MiniGameSceneKit::Required<Runner>(scene, "Runner"));
    container.BindInstance(MiniGameSceneKit::Required<GiftsProgressBar>(scene, "GiftsProgressBar"));
    container.BindInstance(MiniGameSceneKit::Required<RaspberryTreasureLearning>(scene, "RaspberryTreasureLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
}

}  // namespace app
