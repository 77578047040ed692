#include <gtest/gtest.h>

#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Effects/ShaderViewBlur.h"
#include "app/Fakes/FakeAudio.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace app::testing {
namespace {

struct ShaderViewBlurTest : ::testing::Test {
    engine::DiContainer container;
    FakeAudio audio;
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");

    ShaderViewBlurTest() {
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
    }
    // A backdrop as a template builds it: a dim image, here half see-through, with no material of its own.
    ShaderViewBlur& AddBlur(bool autoShow = false) {
        engine::SceneManager::ConstructionScope scope(&container);
        engine::GameObject& o = scene.CreateObject("Backdrop");
        o.AddComponent<engine::Image>().SetAlpha(0.5f);
        auto& blur = o.AddComponent<ShaderViewBlur>();
        blur.autoShow = autoShow;
        return blur;
    }
    static float Size(const ShaderViewBlur& blur) {
        return blur.image->GetMaterial()->GetFloat(ShaderViewBlur::BlurSize);
    }
};

TEST_F(ShaderViewBlurTest, ShowRaisesTheBlurAndHideDropsItAtOnce) {
    ShaderViewBlur& blur = AddBlur(true);
    ASSERT_TRUE(blur.image && blur.image->GetMaterial());
    host.RunFor(0.15);
    EXPECT_GT(Size(blur), 0.5f);
    EXPECT_LT(Size(blur), 2.0f);

    // Hidden in the middle of the show: the show stops, so the blur stays off.
    engine::Task<> hide = blur.Hide();
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(Size(blur), 0.0f);
    host.RunFor(0.3);
    EXPECT_EQ(Size(blur), 0.0f);

    blur.BlurStrength = 3.0f;
    blur.image->GetMaterial()->SetFloat(ShaderViewBlur::BlurSize, 1.0f);
    engine::Task<> show = blur.Show();
    host.RunFrames(1);
    EXPECT_GE(Size(blur), 1.0f) << "the show starts from the current value";
    host.RunFor(blur.showDuration - 0.05);
    EXPECT_FALSE(show.IsCompleted());
    host.RunFor(0.1);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(Size(blur), 3.0f);
    EXPECT_FLOAT_EQ(blur.image->GetColor().a, 0.5f) << "the blur leaves the image's alpha alone";
}

// Unlike the base's fades, the show belongs to the material: it runs on, and ends normally, after the
// backdrop is gone. The timed hide is still the base's alpha fade.
TEST_F(ShaderViewBlurTest, ShowOutlivesTheBackdropAndTimedHideFadesAlpha) {
    ShaderViewBlur& blur = AddBlur();
    std::shared_ptr<engine::Material> material = blur.image->GetMaterial();
    engine::Task<> show = blur.Show();
    host.RunFor(0.1);
    blur.GetGameObject().Destroy();
    host.RunFor(0.3);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_NO_THROW(show.GetResult());
    EXPECT_FLOAT_EQ(material->GetFloat(ShaderViewBlur::BlurSize), 2.0f);

    ShaderViewBlur& other = AddBlur();
    other.image->GetMaterial()->SetFloat(ShaderViewBlur::BlurSize, 2.0f);
    engine::Task<> hide = other.Hide(0.7f);
    EXPECT_TRUE(other.Block());
    host.RunFor(0.8);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(other.image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(Size(other), 2.0f);
}

}  // namespace
}  // namespace app::testing
