/*
 * Supplies the scene objects that the frog life cycle takes in its constructor. Its other
 * dependencies, such as the audio service and the app state machine, are not bound here, so the
 * container must be able to resolve them another way.
 */
#include "MiniGames/Frog/FrogInstaller.h"

#include "MiniGames/Frog/Frog.h"
#include "MiniGames/Frog/FrogCameraMover.h"
#include "MiniGames/Frog/FrogLearning.h"
#include "MiniGames/Frog/FrogMiniGameLifeCycle.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app::frog_game {

void FrogInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<Frog>(scene, "Frog"));
    container.BindInstance(MiniGameSceneKit::Required<LeafsWay>(scene, "LeafsWay"));
    container.BindInstance(MiniGameSceneKit::Required<FrogCameraMover>(scene, "FrogCameraMover"));
    container.BindInstance(MiniGameSceneKit::Required<FrogLearning>(scene, "FrogLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    // Bound under its interfaces too, so it can be reached as IInitializable, IDisposable or
    // IMiniGameLifeCycle.
    container.BindInterfacesAndSelf<FrogMiniGameLifeCycle>();
}

}  // namespace app::frog_game
