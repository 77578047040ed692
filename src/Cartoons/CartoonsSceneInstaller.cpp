/*
 * Registers what the cartoon scene needs in the container. The two factories build on each other:
 * creating a CartoonPlayer creates a CartoonsContainer, which receives the curtain and the
 * services resolved at that moment.
 */
#include "Cartoons/CartoonsSceneInstaller.h"

#include <memory>

#include "Cameras/CameraAutoDisabler.h"
#include "Cameras/CameraInject.h"
#include "Cartoons/CartoonLifeCycle.h"
#include "Cartoons/CartoonsContainer.h"
#include "Cartoons/CartoonsParts/TransitionCurtain.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"
#include "Services/CartoonPlaying/ICartoonAnalytics.h"
#include "Services/VideoPlaying/MediaPlayerSetter.h"
#include "engine/core/Log.h"

namespace app {

void CartoonsSceneInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    engine::Log::Info("Install Bindings");
    auto& transition = MiniGameSceneKit::Required<Transition>(scene, "Transition");
    container.BindInstance(transition);
    engine::CancellationToken lifetime = scene.LifetimeToken();
    // The lifetime token is captured by value, so the factory does not depend on the scene
    // reference after installation. It is the token that the container is given for work that must
    // end with the scene.
    container.BindFactory<CartoonsContainer>([lifetime](engine::DiContainer& c) {
        return std::make_shared<CartoonsContainer>(
            c.Resolve<VideoPlayer>(), c.Resolve<MiniGamePlayer>(), c.Resolve<InteractiveFactory>(),
            std::make_shared<TransitionCurtain>(&c.Resolve<Transition>()), c.Resolve<ICartoonClips>(),
            c.Resolve<ViewService>(), c.Resolve<IInternetConnection>(), lifetime);
    });
    // Each player created here gets a CartoonsContainer from a new Create call, and with it a new
    // TransitionCurtain around the one bound Transition.
    container.BindFactory<CartoonPlayer>([](engine::DiContainer& c) {
        return std::make_shared<CartoonPlayer>(c.Resolve<engine::Factory<CartoonsContainer>>().Create(),
                                               c.Resolve<ICartoonAnalytics>());
    });
    CameraInject::BindCameraAutoDisabler(container, MiniGameSceneKit::Required<CameraAutoDisabler>(scene, "camera"));
    container.BindInterfacesAndSelf(MiniGameSceneKit::Required<MediaPlayerSetter>(scene, "MediaPlayerSetter"));
    container.BindInterfacesAndSelf<CartoonLifeCycle>();
}

}  // namespace app
