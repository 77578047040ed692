#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/CatchFood/BackgroundController.h"
#include "MiniGames/CatchFood/CatchFoodLearning.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "support/Screenshot.h"

using namespace app;
using namespace app::catch_food;

namespace {

// Draws one frame with the software back end into screenshots/<name>.png in the build folder; the picture
// must show a scene, not one flat colour.
void Shot(engine::TestHost& host, const std::string& name) {
    engine::SurfacePtr shot = testsupport::DrawFrames(480, 270, [&] { host.RunFrames(1); });
    testsupport::SaveScreenshot(shot.get(), name);
    testsupport::ExpectAScene(shot.get(), name);
}

}  // namespace

// The catching game opened from the map, once its tutorial is over and fish swim: the sea world; then the
// same scene in its space look, as the game shows it after the reward between the worlds.
TEST(CatchFoodScene, ScreenshotOfEachWorld) {
    engine::TestHost host;
    ApplicationPorts ports;
    app::testing::FakePorts fakes = app::testing::FakePorts::Make(ports);
    fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 10.0));
    application.Resolve<MiniGameSelector>().Select(MiniGameNames::CatchFood);
    machine.ChangeState(ApplicationState::MiniGame).Forget();
    auto& scenes = engine::SceneManager::Current();
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded("CatchFoodMiniGame"); }, 5.0));
    auto* learning = scenes.FindObjectOfType<CatchFoodLearning>();
    ASSERT_NE(learning, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return !learning->IsPlaying(); }, 10.0));
    host.RunFor(5.0);
    Shot(host, "CatchFoodMiniGame-Sea");

    scenes.FindObjectOfType<BackgroundController>()->ChangeBackground(GameMode::Space);
    auto* catcher = scenes.FindObjectOfType<CatcherController>();
    catcher->ChangeVisual(GameMode::Space);
    catcher->PlayIdle(GameMode::Space);
    auto* bar = scenes.FindObjectOfType<GiftsProgressBar>();
    bar->RemoveIcons();
    bar->Init(GameMode::Space);
    bar->FillIconWithoutGift();
    host.RunFor(3.0);
    Shot(host, "CatchFoodMiniGame-Space");
}
