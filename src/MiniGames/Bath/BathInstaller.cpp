/*
 * Takes twelve components from an already built scene and binds each for injection, then binds the
 * life cycle whose constructor asks for all of them. The life cycle's other dependencies, such as
 * the audio and drag services, are not bound here and must come from elsewhere in the container.
 */
#include "MiniGames/Bath/BathInstaller.h"

#include "MiniGames/Bath/BathMiniGameLifeCycle.h"
#include "MiniGames/MiniGameSceneKit.h"

namespace app::bath {

void BathInstaller::BindSceneObjects(engine::Scene& scene, engine::DiContainer& c) {
    c.BindInstance(MiniGameSceneKit::Required<BackgroundSetter>(scene, "BackgroundSetter"));
    c.BindInstance(MiniGameSceneKit::Required<Char>(scene, "Char"));
    c.BindInstance(MiniGameSceneKit::Required<BathProgressBar>(scene, "BathProgressBar"));
    c.BindInstance(MiniGameSceneKit::Required<Curtain>(scene, "Curtain"));
    c.BindInstance(MiniGameSceneKit::Required<HandleItem>(scene, "HandleItem"));
    c.BindInstance(MiniGameSceneKit::Required<BathLearning>(scene, "BathLearning"));
    c.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    c.BindInstance(MiniGameSceneKit::Required<Washing>(scene, "Washing"));
    c.BindInstance(MiniGameSceneKit::Required<Drying>(scene, "Drying"));
    c.BindInstance(MiniGameSceneKit::Required<Combing>(scene, "Combing"));
    c.BindInstance(MiniGameSceneKit::Required<Dressing>(scene, "Dressing"));
    c.BindInstance(MiniGameSceneKit::Required<StartBathButton>(scene, "StartBathButton"));
}

void BathInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& c) {
    BindSceneObjects(scene, c);
    // Also bound under the types in its Interfaces alias, so it can be started through
    // IInitializable and ended through IDisposable.
    c.BindInterfacesAndSelf<BathMiniGameLifeCycle>();
}

}  // namespace app::bath
