/*
 * Binds what the map scene's container offers, mostly by finding components that MainMapScene has
 * put in the scene and handing those instances over. The scene must be built before this runs. The
 * empty build creates the same four components, so these lookups find them on a map without
 * screens too.
 */
#include "MainMapMenu/MainMenuInstaller.h"

#include "Cameras/CameraAutoDisabler.h"
#include "Cameras/CameraInject.h"
#include "MainMapMenu/CartoonClipRequests.h"
#include "MainMapMenu/InteractiveObjectActionEventSender.h"
#include "MainMapMenu/MainScreenMenuEventSender.h"
#include "MainMapMenu/ScreensScroller.h"
#include "MainMapMenu/Screens/AudioTaleScreen/BedtimeScreenContent.h"
#include "MainMapMenu/Screens/SevenScreen/SuggestionScreenContent.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Services/Audio/BackgroundMusic.h"
#include "Services/VideoPlaying/ClipsLoader.h"

namespace app {

void MainMenuInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<ScreensScroller>(scene, "ScreensScroller"));
    container.BindInstance(MiniGameSceneKit::Required<BackgroundMusic>(scene, "BackgroundMusic"));
    container.BindInstance(
        MiniGameSceneKit::Required<InteractiveObjectActionEventSender>(scene, "InteractiveObjectActionEventSender"));
    CameraInject::BindCameraAutoDisabler(container,
                                         MiniGameSceneKit::Required<CameraAutoDisabler>(scene, "CameraAutoDisabler"));
    container.BindInterfacesAndSelf<MainScreenMenuEventSender>();
    BedtimeScreenContent::Install(scene, container);
    SuggestionScreenContent::Install(scene, container);
    // A container without a clip loader skips the download. The task is forgotten, so installing
    // the scene does not wait for it.
    if (auto* loader = container.TryResolve<ClipsLoader>()) CartoonClipRequests::RequestFirstClips(*loader).Forget();
}

}  // namespace app
