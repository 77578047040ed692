#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "support/GoldenPicture.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "FakeClipsDownloads.h"
#include "Services/InternetConnection/InternetConnectionService.h"
#include "UI/Views/InternetConnection/InternetConnectionViewInject.h"
#include "UI/Views/Loading/LoadingView.h"
#include "UI/Views/Loading/LoadingViewInject.h"
#include "UI/Views/ParentalGate/ParentalGateInject.h"
#include "UI/Views/SelectActivity/ActivityStarter.h"
#include "UI/Views/SelectActivity/SelectActivityViewData.h"
#include "UI/Views/SelectActivity/SelectActivityViewInject.h"
#include "ViewsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "BuildPaths.h"

namespace app::testing {
namespace {

// Fills the binding the selection view depends on; no picture involves a tap, so nothing is ever
// started.
struct NoStarter final : IActivityStarter {
    void PlayCartoon(CartoonNames) override {}
    engine::Task<bool> PlayMiniGame(MiniGameNames) override { co_return false; }
};

// Each view as the service shows it, once its backdrop has faded in, drawn by the software back end at a
// small size and compared with its committed picture (BERRYLAND_UPDATE_GOLDEN=1 rewrites them).
struct ViewScreenshotsTest : ViewsFixture {
    FakeClipsDownloads clips;
    NoStarter starter;
    // The list of states is empty because the machine is only there to be injected; no test here
    // changes state.
    AppStateMachine states{std::vector<IApplicationState*>{}};

    ViewScreenshotsTest() {
        container.BindInstance<IClipsDownloads>(clips);
        container.BindInterfacesAndSelf<InternetConnectionService>();
        container.BindInstance<IActivityStarter>(starter);
        container.BindInstance(states);
        ParentalGateInject::BindParentalGate(container);
        LoadingViewInject::BindLoadingView(container);
        InternetConnectionViewInject::BindInternetConnectionView(container);
        SelectActivityViewInject::BindSelectActivityView(container);
        ParentalGateInject::RegisterTemplate(Catalog());
        LoadingViewInject::RegisterTemplate(Catalog());
        InternetConnectionViewInject::RegisterTemplate(Catalog());
        SelectActivityViewInject::RegisterTemplate(Catalog());
        // The base fixture creates no camera, so the pictures need this one. Its background colour
        // fills what no view covers, so changing it changes the stored pictures too.
        engine::GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.4f);
        camera.SetBackgroundColor(engine::Color(0.55f, 0.83f, 0.96f));
    }

    // The view name selects both files: Loading is compared with Loading.png, and the actual
    // picture is named views-all-Loading-actual.png.
    void ExpectPicture(ViewNames view, const std::function<void()>& prepare) {
        SCOPED_TRACE(std::string(ToString(view)));
        const std::string path = std::string(BERRYLAND_TEST_DATA_DIR "/app/ViewsAll/golden/") +
                                 std::string(ToString(view)) + ".png";
        auto backend = engine::RenderBackend::CreateSoftware(480, 270);
        engine::RenderSystem& render = engine::RenderSystem::Current();
        render.SetBackend(backend.get());
        engine::Task<> request = Service().PlayView(view);
        // The view gets 0.2 s to open before the callback runs, so an event raised there finds it
        // listening. Another 0.4 s lets the backdrop finish and the change take effect before the
        // pixels are read.
        host.RunFor(0.2);
        prepare();
        host.RunFor(0.4);
        engine::SurfacePtr actual = backend->ReadPixels();
        // The render system holds a plain pointer to a back end owned by this function, so it is
        // detached before the function returns; otherwise the next frame would draw through a
        // dangling pointer.
        render.SetBackend(nullptr);
        testsupport::ExpectGoldenPicture(actual.get(), path, "views-all-" + std::string(ToString(view)) + "-actual.png");
    }
};

TEST_F(ViewScreenshotsTest, EachViewMatchesItsCommittedPicture) {
    // The fixture's random generator has a fixed seed, which keeps the sum the same in each run.
    // Drawing from it before this point would change the picture.
    ExpectPicture(ViewNames::ParentalGate, [] {});
    clips.loading = true;
    ExpectPicture(ViewNames::Loading, [this] { clips.progress.Raise(DownloadingProgress{3, 5}); });
    clips.loading = false;
    // Gives the loading view time to react to the finished download before the next view is
    // requested.
    host.RunFor(0.5);
    ExpectPicture(ViewNames::InternetConnection, [] {});
    // The offer is set before the view is requested. Having no cartoon makes the view open
    // directly on its list, here with three games.
    container.Resolve<SelectActivityViewData>().SetActivitySelectingData(
        {CartoonNames::None, {MiniGameNames::Frog, MiniGameNames::Puzzle, MiniGameNames::Fishing}});
    ExpectPicture(ViewNames::SelectActivity, [] {});
}

}  // namespace
}  // namespace app::testing
