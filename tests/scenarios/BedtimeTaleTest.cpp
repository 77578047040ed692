#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "MainMapMenu/MainMapScene.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePauseButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePig.h"
#include "MainMapMenu/Screens/AudioTaleScreen/PlayAudioTaleButton.h"
#include "MapScenario.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "support/Screenshot.h"

namespace app::testing {
namespace {

// The map's first bedtime screen holds the pig tale.
constexpr int PigScreen = 2;

class BedtimeTaleScenario : public MapScenario {
protected:
    MapChild child{host, input};

    static AudioTalePig& Tale() { return *MapChild::Map()->FindObjectOfType<AudioTalePig>(true); }
    void TapOn(const engine::Component& c) {
        input.Tap(engine::InputScript::ScreenPointOf(c.GetGameObject()));
        host.RunFrames(4);
    }
    // Draws the next frames with the software back end into screenshots/<name>.png in the build folder.
    void Shoot(const std::string& name, double settle) {
        engine::SurfacePtr shot = testsupport::DrawFrames(960, 540, [&] { host.RunFor(settle); });
        testsupport::SaveScreenshot(shot.get(), name);
    }
};

// A child goes to the pig tale's screen with the arrows, opens the book, pauses the tale, jumps on, and closes
// it with two taps on the back button; while the tale is open the map stays put, afterwards it scrolls.
TEST_F(BedtimeTaleScenario, AChildOpensPausesForwardsAndClosesTheTale) {
    ASSERT_TRUE(child.GoToScreen(PigScreen));
    Shoot("Bedtime-Screen", 0.8);
    AudioTalePig& tale = Tale();
    ASSERT_TRUE(host.RunUntil([&] { return tale.Narration().IsValid(); }, 10.0)) << "the narration has loaded";

    TapOn(*tale.book);
    ASSERT_TRUE(host.RunUntil([&] { return tale.Narration().IsPlaying(); }, 10.0));
    EXPECT_EQ(tale.Narration().Name(), "PigsTale_EN");
    EXPECT_TRUE(tale.TaleBackMusic().IsPlaying());
    Shoot("Bedtime-TaleOpen", 3.0);

    input.TapObject(MainMapScene::NextButtonName);
    host.RunFor(1.5);
    EXPECT_EQ(MapChild::Scroller()->CurrentScreenIndex(), PigScreen) << "the open tale holds the map";

    TapOn(*tale.playButton);
    EXPECT_TRUE(tale.Narration().IsPausing());
    EXPECT_FALSE(tale.playButton->ShowsPauseIcon());
    const float pausedAt = tale.Narration().Time();
    host.RunFor(2.0);
    EXPECT_FLOAT_EQ(tale.Narration().Time(), pausedAt);

    TapOn(*tale.fastForwardButton);
    EXPECT_TRUE(tale.Narration().IsPlaying());
    EXPECT_TRUE(tale.playButton->ShowsPauseIcon());
    EXPECT_NEAR(tale.Narration().Time(), pausedAt + 10.0f, 0.2f);

    TapOn(*tale.backButton);
    host.RunFor(1.0);
    EXPECT_TRUE(tale.IsOpened()) << "one tap only arms the back button";
    TapOn(*tale.backButton);
    ASSERT_TRUE(host.RunUntil([&] { return !tale.IsOpened(); }, 5.0));
    EXPECT_FALSE(tale.Narration().IsPlaying());
    EXPECT_FALSE(MapChild::Scroller()->Lock);

    ASSERT_TRUE(child.GoToScreen(PigScreen + 1));
}

}  // namespace
}  // namespace app::testing
