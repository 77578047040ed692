#include <gtest/gtest.h>

#include <filesystem>

#include "UI/Effects/CartoonUIEnabler.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/video/MediaPlayer.h"
#include "BuildPaths.h"

namespace app::testing {
namespace {

namespace fs = std::filesystem;

// The picture keeps its template colour through an open that fails and an open still decoding, and turns
// opaque white with the first frame.
TEST(CartoonUIEnablerTest, PictureTurnsOpaqueWhiteOnlyWithTheFirstFrame) {
    const fs::path clips = fs::path(BERRYLAND_CONTENT_DIR) / "TestClips";
    if (!fs::exists(clips / "silent.mp4")) GTEST_SKIP() << "content not built";
    engine::TestHost host;
    engine::MediaPlayer player(host.GetRuntime());
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Cartoon");
    const engine::Color templateColor(1, 1, 1, 0);
    engine::Image* picture = nullptr;
    {
        // Its fields are set before it wakes, as a scene's builder does.
        engine::SceneManager::ConstructionScope building;
        engine::GameObject& o = scene.CreateObject("Video");
        picture = &o.AddComponent<engine::Image>();
        picture->SetColor(templateColor);
        auto& enabler = o.AddComponent<CartoonUIEnabler>();
        enabler.mediaPlayer = &player;
        enabler.ugui = picture;
    }

    int errors = 0;
    auto onError = player.Error.Subscribe([&](const engine::MediaError&) { ++errors; });
    player.Open(clips / "missing.mp4", false);
    ASSERT_TRUE(host.RunUntil([&] { return errors > 0; }, 20.0));
    EXPECT_EQ(picture->GetColor(), templateColor);

    int firstFrames = 0;
    auto onFirst = player.FirstFrameReady.Subscribe([&] { ++firstFrames; });
    player.Open(clips / "silent.mp4", false);
    EXPECT_EQ(picture->GetColor(), templateColor);
    ASSERT_TRUE(host.RunUntil([&] { return firstFrames > 0; }, 20.0));
    EXPECT_EQ(picture->GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace app::testing
