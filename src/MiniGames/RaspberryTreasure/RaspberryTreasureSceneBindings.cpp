#include "MiniGames/RaspberryTreasure/RaspberryTreasureSceneBindings.h"

#include <stdexcept>
#include <string>

#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLearning.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "Onboarding/Transition.h"

namespace app {
namespace {

template <typename T>
T& Required(engine::Scene& scene, const char* what) {
    if (auto* c = scene.FindObjectOfType<T>(true)) return *c;
    throw std::runtime_error(std::string("The scene ") + scene.Name() + " has no " + what);
}

}  // namespace

void RaspberryTreasureSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(Required<ParallaxBackground>(scene, "ParallaxBackground"));
    container.BindInstance(Required<ObstaclesFactory>(scene, "ObstaclesFactory"));
    container.BindInstance(Required<ObstaclesMover>(scene, "ObstaclesMover"));
    container.BindInstance(Required<Runner>(scene, "Runner"));
    container.BindInstance(Required<GiftsProgressBar>(scene, "GiftsProgressBar"));
    container.BindInstance(Required<RaspberryTreasureLearning>(scene, "RaspberryTreasureLearning"));
    container.BindInstance(Required<Transition>(scene, "Transition"));
}

}  // namespace app
