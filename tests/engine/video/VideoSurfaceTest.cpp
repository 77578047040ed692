/*
 * Checks what a video surface really puts on screen by reading back the pixels of a small
 * software-rendered frame. A player feeds the surface, a camera fills the rest with blue, and each
 * test runs frames and then compares pixel hashes or looks for anything but blue. Texture versions
 * show separately how often a frame was converted. The whole suite runs once for each clip path,
 * and a clip that has not been built is skipped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoSurface.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

constexpr double Limit = 30.0;  // virtual seconds
const Color Backdrop{0.0f, 0.0f, 1.0f, 1.0f};

// A full-screen surface over a blue camera background, drawn by the software back end at a tenth of the
// reference size.
struct VideoSurfaceTest : ::testing::TestWithParam<const char*> {
    // The order matters: the scene, player and backend are created after the host, and the surface
    // is given a raw pointer to the player, which the fixture owns.
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Test");
    std::unique_ptr<RenderBackend> backend = RenderBackend::CreateSoftware(192, 108);
    std::unique_ptr<MediaPlayer> player = std::make_unique<MediaPlayer>(host.GetRuntime());
    VideoSurface* surface = nullptr;
    std::filesystem::path clip = std::filesystem::path(BERRYLAND_CONTENT_DIR) / GetParam();

    VideoSurfaceTest() {
        RenderSystem::Current().SetBackend(backend.get());
        scene.CreateObject("camera").AddComponent<Camera>().SetBackgroundColor(Backdrop);
        surface = &scene.CreateObject("surface").AddComponent<VideoSurface>(player.get());
        surface->SetSize({19.2f, 10.8f});
    }
    // The render system holds a raw pointer to the backend, so it is detached here, before the
    // members are destroyed.
    ~VideoSurfaceTest() override { RenderSystem::Current().SetBackend(nullptr); }

    // What the last frame drew, as a hash of its pixels.
    uint64_t Picture() const {
        SurfacePtr px = backend->ReadPixels();
        // Mixes in each byte by xor and then a multiplication that wraps at 64 bits, so the order
        // of the bytes counts too. Rows are stepped by pitch but read only for w * 4 bytes, which
        // keeps row padding out of the hash.
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < px->h; ++y) {
            auto* row = static_cast<const uint8_t*>(px->pixels) + y * px->pitch;
            for (int i = 0; i < px->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
        }
        return h;
    }
    bool OnlyBackdrop() const {
        SurfacePtr px = backend->ReadPixels();
        for (int y = 0; y < px->h; ++y) {
            for (int x = 0; x < px->w; ++x) {
                auto* q = static_cast<const uint8_t*>(px->pixels) + y * px->pitch + x * 4;
                // The blue backdrop reads back as bytes 0, 0, 255. The match is exact and ignores
                // alpha; a single differing pixel is enough for false.
                if (q[0] != 0 || q[1] != 0 || q[2] != 255) return false;
            }
        }
        return true;
    }
    // Zero stands for no picture yet. The test compares differences between two readings, not
    // absolute values.
    uint64_t Uploads() const { return surface->CurrentPicture() ? surface->CurrentPicture()->Version() : 0; }
};

}  // namespace

TEST_P(VideoSurfaceTest, ShowsThePlayersFramesAndKeepsThePictureWhenItStops) {
    if (!std::filesystem::exists(clip)) GTEST_SKIP() << clip << " is not built";
    host.RunFrames(1);
    EXPECT_TRUE(OnlyBackdrop()) << "nothing is drawn before the first frame";

    bool ready = false;
    // The handler writes to `ready` by reference; `sub` is declared later and so is destroyed
    // before it.
    auto sub = player->FirstFrameReady.Subscribe([&] { ready = true; });
    player->Open(clip);
    ASSERT_TRUE(host.RunUntil([&] { return ready; }, Limit));
    host.RunFrames(1);
    uint64_t first = Picture();
    EXPECT_FALSE(OnlyBackdrop());
    uint64_t uploads = Uploads();
    host.RunFrames(5);
    EXPECT_EQ(Picture(), first) << "a prepared player rests on its first frame";
    EXPECT_EQ(Uploads(), uploads) << "an unchanged frame is not converted again";

    player->Play();
    int changes = 0;
    uint64_t last = first;
    for (int i = 0; i < 30; ++i) {
        host.RunFrames(1);
        uint64_t now = Picture();
        // Adds 1 when the hash differs from that of the previous frame, otherwise 0.
        changes += now != last;
        last = now;
    }
    // Thirty frames at 60 fps last half a second, in which a 25 fps clip advances about 12
    // pictures. That leaves some slack above the lower bound of 10, and the upper bound of 20
    // uploads still catches a conversion on each of the 30 frames.
    EXPECT_GE(changes, 10) << "a 25 fps clip changes its picture on most of 30 frames at 60 fps";
    EXPECT_LE(Uploads() - uploads, 20u) << "one conversion per new frame, not one per drawn frame";

    player->Pause();
    // One frame is run after pausing before the reference hash is taken, so the comparison covers
    // only frames drawn in the paused state.
    host.RunFrames(1);
    uint64_t paused = Picture();
    host.RunFrames(10);
    EXPECT_EQ(Picture(), paused);

    player->Play();
    ASSERT_TRUE(host.RunUntil([&] { return player->IsFinished(); }, Limit));
    host.RunFrames(1);
    uint64_t end = Picture();
    host.RunFrames(10);
    EXPECT_EQ(Picture(), end) << "the last frame stays";
    EXPECT_FALSE(OnlyBackdrop());

    surface->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    host.RunFrames(1);
    SurfacePtr px = backend->ReadPixels();
    // The centre of a 192x108 picture is row 54, column 96, which lies 384 bytes into its row.
    auto* centre = static_cast<const uint8_t*>(px->pixels) + (px->h / 2) * px->pitch + (px->w / 2) * 4;
    EXPECT_EQ(centre[1], 0);  // the tint multiplies: no green or blue survive a red tint
    EXPECT_EQ(centre[2], 0);

    player->Close();
    host.RunFrames(1);
    EXPECT_TRUE(OnlyBackdrop()) << "a closed player shows nothing";
}

TEST_P(VideoSurfaceTest, ADestroyedPlayerReadsAsNone) {
    if (!std::filesystem::exists(clip)) GTEST_SKIP() << clip << " is not built";
    bool ready = false;
    auto sub = player->FirstFrameReady.Subscribe([&] { ready = true; });
    player->Open(clip);
    ASSERT_TRUE(host.RunUntil([&] { return ready; }, Limit));
    host.RunFrames(1);
    EXPECT_FALSE(OnlyBackdrop());
    player.reset();
    // The surface was given a plain pointer, yet it must report null once the player is gone, even
    // before another frame is run.
    EXPECT_EQ(surface->Player(), nullptr);
    host.RunFrames(1);
    EXPECT_TRUE(OnlyBackdrop());
}

// Test names may not contain the slashes and dots of a path, so each clip gets a short name by its
// index: 0 gives Hd, 1 gives Onboarding.
INSTANTIATE_TEST_SUITE_P(Clips, VideoSurfaceTest, ::testing::Values("TestClips/hd.mp4", "Clips/Onboarding1_EN.mp4"),
                         [](const auto& info) { return info.index == 0 ? std::string("Hd") : std::string("Onboarding"); });
