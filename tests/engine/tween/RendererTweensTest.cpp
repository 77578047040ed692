/*
 * Checks tweens that write to renderers and to a volume through its getter and setter. Tint tweens
 * are read half way, found again through the component they change, and must end once that
 * component is destroyed. Volume tweens must keep what they write between 0 and 1, whatever the
 * ease or target asks for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/VolumeTween.h"

using namespace engine;
using tweentest::TweenFixture;

TEST_F(TweenFixture, RendererTintTweensFollowAndDieWithTheirRenderer) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& image = scene.CreateObject("image").AddComponent<Image>();
    Tween fade = FadeTo(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tween tint = ColorTo(image, Color{1.0f, 0.0f, 0.0f, 0.5f}, 0.5f).SetEase(Ease::Linear);
    // Half of the 30 frames: sprite alpha goes from 1 to 0.5, while the image, starting from
    // opaque white, has green at 0.5 and alpha at 0.75.
    host.RunFrames(15);
    EXPECT_NEAR(sprite.GetColor().a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 0.2f) << "a fade leaves the colour alone";
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.02f);
    EXPECT_NEAR(image.GetColor().a, 0.75f, 0.02f);

    // Passing true finishes the tween instead of leaving it half way, so the image jumps to its
    // target colour.
    EXPECT_EQ(Tween::KillTweensOf(image, true), 1) << "a tint tween is found by its renderer";
    EXPECT_EQ(image.GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));

    sprite.Destroy();
    host.RunFrames(1);
    host.RunFrames(1);  // the tween would write into the freed renderer here
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(tint.IsActive());
}

TEST_F(TweenFixture, VolumeTweenStaysWithinFullAndSilent) {
    float volume = 0.5f;
    float loudest = 0.0f;
    // OutBack with overshoot 3 swings past its end value, so the setter records the highest volume
    // it was given; checking the final value alone would miss a peak above 1.
    VolumeTo([&] { return volume; },
             [&](float v) {
                 volume = v;
                 loudest = std::max(loudest, v);
             },
             1.0f, 0.5f)
        .SetEase(Ease::OutBack, 3.0f);
    host.RunFrames(40);
    EXPECT_FLOAT_EQ(loudest, 1.0f);
    EXPECT_FLOAT_EQ(volume, 1.0f);

    VolumeTo([&] { return volume; }, [&](float v) { volume = v; }, -2.0f, 0.1f);
    host.RunFrames(10);
    EXPECT_FLOAT_EQ(volume, 0.0f);
}
