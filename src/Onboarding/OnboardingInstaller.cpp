/*
 * Looks up the onboarding's scene objects and binds them by instance, so that the life cycle can
 * receive them through its constructor. The services it also needs, such as audio and analytics,
 * are not bound here.
 */
#include "Onboarding/OnboardingInstaller.h"

#include "Cameras/CameraAutoDisabler.h"
#include "Cameras/CameraInject.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/MediaReferencesContainer.h"
#include "Onboarding/OnboardingLifeCycle.h"
#include "Onboarding/OnboardingProgressBar.h"
#include "Onboarding/SkipButton.h"
#include "Onboarding/Transition.h"
#include "engine/video/VideoPlayerComponent.h"
#include "engine/video/VideoSurface.h"

namespace app {

void OnboardingInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<SkipButton>(scene, "SkipButton"));
    container.BindInstance(MiniGameSceneKit::Required<engine::VideoPlayerComponent>(scene, "video player"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    container.BindInstance(MiniGameSceneKit::Required<MediaReferencesContainer>(scene, "MediaReferencesContainer"));
    container.BindInstance(MiniGameSceneKit::Required<OnboardingProgressBar>(scene, "OnboardingProgressBar"));
    container.BindInstance(MiniGameSceneKit::Required<engine::VideoSurface>(scene, "video surface"));
    // The camera's auto-disabler goes through the shared camera helper instead of a plain instance
    // binding.
    CameraInject::BindCameraAutoDisabler(container, MiniGameSceneKit::Required<CameraAutoDisabler>(scene, "camera"));
    // Bound under its interfaces as well as its own type, since the flow starts from
    // IInitializable's Initialize and is ended by IDisposable's Dispose.
    container.BindInterfacesAndSelf<OnboardingLifeCycle>();
}

}  // namespace app
