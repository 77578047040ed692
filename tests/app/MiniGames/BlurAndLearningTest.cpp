/*
 * Drives an overlay's fade and the tutorial base class on virtual time. The fade test starts a
 * show or hide, advances the host part of the way or past the end, and reads the renderer's alpha
 * and the overlay's active state. The tutorial test plays a tutorial that just counts its runs, so
 * that playing can be told apart from touching the saved flag.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/render/SpriteRenderer.h"

using namespace app;
using namespace app::testing;

namespace {

struct BlurFixture : MiniGameFixture {
    engine::GameObject& overlay = scene.CreateObject("Overlay");
    engine::SpriteRenderer& renderer = overlay.AddComponent<engine::SpriteRenderer>();
    Blur& blur = scene.CreateObject("Blur").AddComponent<Blur>();

    // Starts from the hidden state, alpha 0 and inactive, so the test can see that Show itself
    // activates the overlay.
    BlurFixture() {
        blur.spriteRenderer = &renderer;
        blur.hideDuration = 0.5f;
        renderer.SetColor(renderer.GetColor().WithAlpha(0.0f));
        overlay.SetActive(false);
    }
    float Alpha() const { return renderer.GetColor().a; }
};

class SilentLearning final : public MiniGameLearning {
public:
    int played = 0;
    MiniGameNames GameName() const override { return MiniGameNames::ColorSort; }

protected:
    engine::Task<> DoPlay() override {
        ++played;
        co_return;
    }
};

}  // namespace

TEST(Blur, ShowFadesInAndHideFadesOutThenDeactivatesUnlessAShowCameAfter) {
    BlurFixture f;
    auto show = f.blur.Show();
    EXPECT_TRUE(f.overlay.ActiveSelf());
    f.host.RunFor(0.25);
    EXPECT_GT(f.Alpha(), 0.2f);
    EXPECT_LT(f.Alpha(), 1.0f);
    f.host.RunFor(0.3);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(f.Alpha(), 1.0f);

    auto hide = f.blur.Hide();
    f.host.RunFor(0.6);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(f.Alpha(), 0.0f);
    EXPECT_FALSE(f.overlay.ActiveSelf());

    // A tutorial that hides its overlay and shows it again before the fade is over ends with it shown.
    f.blur.Show().Forget();
    f.host.RunFor(0.6);
    auto late = f.blur.Hide();
    f.host.RunFor(0.2);
    // This Show comes 0.2 s into the 0.5 s hide. The 0.6 s after it run past the moment the hide
    // was due to end, so an overlay that is still active proves the overtaken hide did not switch
    // it off.
    auto again = f.blur.Show();
    f.host.RunFor(0.6);
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(f.overlay.ActiveSelf());
    EXPECT_FLOAT_EQ(f.Alpha(), 1.0f);
}

TEST(MiniGameLearning, PlayingAlwaysNeitherReadsNorWritesTheFlag) {
    MiniGameFixture f;
    auto& learning = f.scene.CreateObject("Learning").AddComponent<SilentLearning>();
    learning.Construct(f.saves);
    for (int i = 0; i < 2; ++i) {
        auto play = learning.Play(true);
        f.host.RunUntil([&] { return play.IsCompleted(); }, 5.0);
        EXPECT_TRUE(play.GetResult());
    }
    EXPECT_EQ(learning.played, 2);
    // The key has to be absent, which is stricter than holding "false": two complete runs wrote
    // nothing.
    EXPECT_FALSE(f.store.HasKey(MiniGameLearning::FlagKey(MiniGameNames::ColorSort)));

    f.store.SetString("ColorSort_Learning_IsPlayed", "true");
    auto play = learning.Play(true);
    f.host.RunUntil([&] { return play.IsCompleted(); }, 5.0);
    EXPECT_TRUE(play.GetResult()) << "runs even when the flag is set";
    EXPECT_EQ(learning.played, 3);
}
