/*
 * Takes the scene's own components and binds them as instances, so that the life cycle bound last
 * can receive them by reference in its constructor.
 */
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersInstaller.h"

#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/CameraMover.h"
#include "MiniGames/PollinationOfFlowers/Meadow.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersMiniGameLifeCycle.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app {

void PollinationOfFlowersInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<Bee>(scene, "Bee"));
    // The list inside Meadow is bound, not the component, because the life cycle and the hint both
    // ask for Glades.
    container.BindInstance(MiniGameSceneKit::Required<Meadow>(scene, "Meadow").glades);
    container.BindInstance(MiniGameSceneKit::Required<CameraMover>(scene, "CameraMover"));
    container.BindInstance(
        MiniGameSceneKit::Required<PollinationOfFlowersLearning>(scene, "PollinationOfFlowersLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    // Its constructor also needs the state machine, audio and analytics, which are not bound here
    // and have to reach the container some other way.
    container.BindInterfacesAndSelf<PollinationOfFlowersMiniGameLifeCycle>();
}

}  // namespace app
