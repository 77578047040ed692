/*
 * Checks the BackgroundMusic component on a scene object: starting by itself with a fade, stopping
 * when its object is destroyed, and staying idle until Play is called. Build creates the component
 * inside a construction scope, and the test then runs host frames to let it start and load.
 */
#include "AudioFixture.h"

#include "Services/Audio/BackgroundMusic.h"
#include "engine/scene/SceneManager.h"

namespace app::testing {
namespace {

struct MusicFixture : AudioFixture {
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Map");
    engine::DiContainer container;
    MusicFixture() { container.BindInstance(audio); }

    BackgroundMusic& Build(bool playOnStart) {
        // The scope must be open while AddComponent runs, so that the container holding the audio
        // service is in force during construction.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& music = scene.CreateObject("Music").AddComponent<BackgroundMusic>();
        music.clip = AudioName::MenuBack;
        music.source = SoundSource::MainMenu;
        // Set before any frame runs, so the component sees it when it starts.
        music.playOnStart = playOnStart;
        return music;
    }
};

TEST_F(MusicFixture, StartsByItselfFadingInAndStopsWhenItsObjectGoesEvenIfPaused) {
    auto& music = Build(true);
    host.RunFor(0.5);
    SoundClipHandle clip = music.Clip();
    ASSERT_TRUE(clip.IsPlaying());
    // Bounds on both sides show the fade is under way: neither still silent nor already at full
    // volume.
    EXPECT_GT(clip.Volume(), 0.2f);
    EXPECT_LT(clip.Volume(), 0.8f);
    music.Pause();
    music.GetGameObject().Destroy();
    host.RunFrames(3);
    // The sound object survives the scene, free for the next sound.
    ASSERT_EQ(factory.Pool().size(), 1u);
    EXPECT_FALSE(factory.Pool()[0]->Active());
}

TEST_F(MusicFixture, WithoutPlayOnStartStaysUnloadedAndIgnoresControls) {
    auto& music = Build(false);
    host.RunFrames(3);
    music.Pause();
    music.Resume();
    auto fade = music.Fade(0.5f);
    // With no clip loaded there is nothing to fade, so the task must be finished at once rather
    // than leave a caller waiting.
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FALSE(music.Clip().IsValid());
    EXPECT_TRUE(loader.requested.empty());

    auto play = music.Play();
    host.RunFrames(2);
    EXPECT_TRUE(music.Clip().IsPlaying());
    auto again = music.Play();  // the same object plays again; nothing new is loaded
    EXPECT_EQ(loader.requested.size(), 1u);
}

}  // namespace
}  // namespace app::testing
