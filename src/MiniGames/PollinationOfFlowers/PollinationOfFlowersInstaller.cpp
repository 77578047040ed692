#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersInstaller.h"

#include <stdexcept>
#include <string>

#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/CameraMover.h"
#include "MiniGames/PollinationOfFlowers/Meadow.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"

namespace app {
namespace {

template <typename T>
T& Required(engine::Scene& scene, const char* what) {
    if (auto* c = scene.FindObjectOfType<T>(true)) return *c;
    throw std::runtime_error(std::string("The scene ") + scene.Name() + " has no " + what);
}

}  // namespace

void PollinationOfFlowersInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(Required<Bee>(scene, "Bee"));
    container.BindInstance(Required<Meadow>(scene, "Meadow").glades);
    container.BindInstance(Required<CameraMover>(scene, "CameraMover"));
    container.BindInstance(Required<PollinationOfFlowersLearning>(scene, "PollinationOfFlowersLearning"));
    container.BindInstance(Required<Transition>(scene, "Transition"));
    container.BindInterfacesAndSelf<PollinationOfFlowersMiniGameLifeCycle>();
}

}  // namespace app
