#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TweenFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTween.h"

using namespace engine;
using tweentest::TweenFixture;

// The tween starts from the material's value as it first moves, every image sharing the material sees each
// value, and the tween keeps the material alive after everyone else lets go of it.
TEST_F(TweenFixture, MaterialFloatTweenRunsOnTheSharedMaterial) {
    auto material = std::make_shared<Material>();
    material->SetFloat("_Size", 0.5f);
    auto& first = object.AddComponent<Image>();
    auto& second = scene.CreateObject("second").AddComponent<Image>();
    first.SetMaterial(material);
    second.SetMaterial(material);

    Tween tween = MaterialFloatTo(material, "_Size", 2.0f, 0.5f).SetEase(Ease::Linear);
    host.RunFrames(15);
    EXPECT_NEAR(first.GetMaterial()->GetFloat("_Size"), 1.25f, 0.03f);
    EXPECT_EQ(second.GetMaterial()->GetFloat("_Size"), first.GetMaterial()->GetFloat("_Size"));
    EXPECT_EQ(material->GetFloat("other"), 0.0f) << "an unset value reads as 0";

    std::weak_ptr<Material> watched = material;
    material.reset();
    first.SetMaterial(nullptr);
    second.SetMaterial(nullptr);
    host.RunFrames(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(watched.expired()) << "the finished tween lets the material go";
}
