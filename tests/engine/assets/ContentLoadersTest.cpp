/*
 * Loads real textures and audio clips through the asset store and checks that they are the same
 * objects the texture cache and the mixer's clip cache hand out. The tests need the built content
 * and are skipped without its manifest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

// The built content, through its manifest.
struct ContentLoadersTest : ::testing::Test {
    TestHost host;

    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running.
        if (!std::filesystem::exists(std::filesystem::path(BERRYLAND_CONTENT_DIR) / "manifest.json"))
            GTEST_SKIP() << "the content is not built";
    }
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        Task<std::shared_ptr<T>> load = Assets::Load<T>(key);
        EXPECT_TRUE(host.RunUntil([&] { return load.IsCompleted(); }, 5.0));
        return load.GetResult();
    }
};

}  // namespace

TEST_F(ContentLoadersTest, TexturesAreTheCachesOwnAndGoWithTheirLastHolder) {
    auto texture = Load<Texture>("Characters/Bee");
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->Width(), 0);
    EXPECT_EQ(Sprite::Load("Characters/Bee").GetTexture(), texture);

    // The asset store gives up its reference, but the test still holds the texture, so the cache
    // goes on listing it. Resetting that last pointer is what removes it, so the cache itself does
    // not keep textures alive.
    Assets::Release("Characters/Bee");
    EXPECT_TRUE(TextureCache::Current().IsLoaded("Characters/Bee"));
    texture.reset();
    EXPECT_FALSE(TextureCache::Current().IsLoaded("Characters/Bee"));
}

TEST_F(ContentLoadersTest, AudioClipsAreDecodedOnceIntoTheMixersCache) {
    auto clip = Load<AudioClip>("Audio/BathBeaverHey");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.1);
    EXPECT_EQ(host.GetRuntime().Service<AudioMixer>().Clips().Find("Audio/BathBeaverHey"), clip);

    auto again = Load<AudioClip>("Audio/BathBeaverHey");
    EXPECT_EQ(again, clip);
    // Each of the two loads counted a reference, even though both returned the same clip, so two
    // releases are needed.
    Assets::Release("Audio/BathBeaverHey");
    Assets::Release("Audio/BathBeaverHey");
}
