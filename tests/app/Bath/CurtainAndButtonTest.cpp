/*
 * Tests the stage curtain and the start button as real components in a bare scene. Each test
 * builds its object inside a construction scope, runs the host for set times and checks what has
 * changed. The times bracket the animations, so a change in their length can fail a test without
 * any change in the code.
 */
#include <gtest/gtest.h>

#include "BathSceneFixture.h"
#include "MiniGames/Bath/Curtain.h"
#include "MiniGames/Bath/StartBathButton.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::bath;
using namespace app::bath::testing;

// The stage curtain sounds when it closes, not when it opens, and each wait ends with its animation.
TEST(BathCurtain, SoundsOnlyWhenItCloses) {
    BathSceneFixture f;
    Curtain* curtain = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        auto& o = f.scene.CreateObject("Curtain");
        curtain = &o.AddComponent<Curtain>();
        curtain->skeletonAnimation = &o.AddComponent<engine::SkeletonAnimation>(BathSceneFixture::Rig("bath_curtain"));
    }
    // Given its audio service before the first frame, on which it already has to show its closed
    // loop.
    curtain->Initialize(f.audio.Service());
    f.host.RunFrames(1);
    EXPECT_EQ(curtain->skeletonAnimation->GetCurrent(0)->AnimationName(), "loop") << "the scene opens on it closed";
    auto out = curtain->PlayOut();
    // Checks at 0.7 s and again at 0.9 s, so the opening has to end between the two.
    f.host.RunFor(0.7);
    EXPECT_FALSE(out.IsCompleted());
    f.host.RunFor(0.2);
    EXPECT_TRUE(out.IsCompleted());
    // Checked before the closing starts, so the single sound counted at the end belongs to PlayIn.
    EXPECT_EQ(f.Played(AudioName::BathCurtain), 0);
    auto in = curtain->PlayIn();
    f.host.RunFor(1.0);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_EQ(f.Played(AudioName::BathCurtain), 1);
}

// The start button reacts to one tap only, and hides once it has faded out.
TEST(BathStartButton, ReactsToOneTapOnly) {
    BathSceneFixture f;
    // Bound before the button is built in the scope below; the curtain test does without it.
    f.container.BindSingle<SimultaneousActionsDisabler>();
    StartBathButton* button = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        auto& canvas = f.scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& o = canvas.CreateChild("StartBathButton");
        auto& image = o.AddComponent<engine::Image>();
        image.SetSize({3.0f, 1.5f});
        // Transparent and, further down, inactive, so the full alpha checked later is the work of
        // Appear.
        image.SetAlpha(0.0f);
        button = &o.AddComponent<StartBathButton>();
        button->buttonImage = &image;
        o.SetActive(false);
    }
    int presses = 0;
    auto sub = button->OnPressed().Subscribe([&] {
        ++presses;
        // Fades the button on the press, as the greeting phase does, so the second tap meets a
        // button that is on its way out.
        button->FadeOut();
    });
    f.host.RunFrames(1);
    button->Appear();
    f.host.RunFor(0.6);
    EXPECT_FLOAT_EQ(button->buttonImage->GetColor().a, 1.0f);
    engine::InputScript input(f.host);
    input.TapObject("StartBathButton");
    input.TapObject("StartBathButton");
    EXPECT_EQ(presses, 1);
    f.host.RunFor(0.6);
    // Still to be seen while it fades; only at the end of the fade is the object switched off.
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}
