#include <gtest/gtest.h>

#include <memory>

#include "BuildPaths.h"
#include "Services/Audio/ContentSoundLoader.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

using LongFiles = app::ContentSoundLoader::LongFiles;

// A narrated tale is minutes long: in the background it decodes on a worker while the frames go on, and
// arrives whole; a short sound still arrives within the next frames, as before.
TEST(ContentSoundLoader, ALongNarrationArrivesDecodedOnALaterFrameAndShortSoundsOnTheNext) {
    engine::TestHost host;
    app::ContentSoundLoader loader(BERRYLAND_CONTENT_DIR, LongFiles::InTheBackground);
    auto tale = loader.Load("PigsTale_EN");
    auto click = loader.Load("SwipeButton");
    host.RunFrames(2);
    EXPECT_TRUE(click.IsCompleted());
    loader.FinishBackgroundDecodes();
    host.RunFrames(1);
    ASSERT_TRUE(tale.IsCompleted());
    Clip clip = tale.GetResult();
    ASSERT_TRUE(clip);
    EXPECT_GT(static_cast<double>(clip->Frames()) / engine::AudioFormat::SampleRate, 120.0);
    // Cached now: the next load is as quick as a short sound's.
    auto again = loader.Load("PigsTale_EN");
    host.RunFrames(2);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), clip);
    // Released, it is no longer kept: whoever holds it keeps it, and the next load decodes it again.
    loader.Release("PigsTale_EN");
    EXPECT_EQ(engine::Runtime::Current().Service<engine::AudioMixer>().Clips().Find("Audio/PigsTale_EN"), nullptr);
    EXPECT_GT(clip->Frames(), 0u);

    auto missing = loader.Load("NoSuchSound");
    host.RunFrames(2);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_ANY_THROW(missing.GetResult());
}

// The app going while a tale decodes: the decode finishes with the loader, and the wait ends as cancelled.
TEST(ContentSoundLoader, TheLoaderGoingWhileATaleDecodesEndsTheWaitAsCancelled) {
    engine::TestHost host;
    auto loader = std::make_unique<app::ContentSoundLoader>(BERRYLAND_CONTENT_DIR, LongFiles::InTheBackground);
    auto tale = loader->Load("HoodTale_EN");
    host.RunFrames(2);
    loader.reset();
    host.RunFrames(2);
    ASSERT_TRUE(tale.IsCompleted());
    EXPECT_THROW(tale.GetResult(), engine::OperationCanceled);
}

}  // namespace
