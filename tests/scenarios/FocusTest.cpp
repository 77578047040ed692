#include <gtest/gtest.h>

#include "MapScenario.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundClipHandle.h"

using namespace app;
using namespace app::testing;

// The app pauses what plays when it loses focus and, when focus comes back, resumes exactly that: a tale the
// child had paused stays paused.
TEST_F(MapScenario, FocusLossPausesAndFocusRegainResumesOnlyWhatItPaused) {
    auto& audio = application.Resolve<AudioService>();
    auto playMusic = audio.Play(AudioName::MenuBack, SoundSource::MainMenu, true);
    auto playTale = audio.Play(AudioName::HoodTale, SoundSource::MainMenu);
    ASSERT_TRUE(host.RunUntil([&] { return playMusic.IsCompleted() && playTale.IsCompleted(); }, 5.0));
    SoundClipHandle music = playMusic.GetResult();
    SoundClipHandle tale = playTale.GetResult();
    ASSERT_TRUE(music.IsPlaying());
    ASSERT_TRUE(tale.IsPlaying());
    tale.Pause();

    fakes.device->FocusChanged.Raise(false);
    host.RunFrames(2);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(tale.IsPlaying());

    fakes.device->FocusChanged.Raise(true);
    host.RunFrames(2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(tale.IsPlaying());
    EXPECT_TRUE(tale.IsPausing());
}
