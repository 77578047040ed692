/*
 * Drives the mixer through a TestHost and checks the samples it hands to a monitor callback. A
 * host frame pulls 800 sample frames, so positions, times and clip ends can be checked as sample
 * counts. A typical test creates a source, gives it a generated clip, plays it, runs host frames,
 * and then reads the recorded left channel or asks the mixer for the source's state. Handles
 * outlive the sources they name, so their validity is tested too. The last test lets an SDL device
 * do the pulling and checks that the host takes over again once it is closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/testing/TestHost.h"

using engine::AudioClip;
using engine::AudioFormat;
using engine::AudioMixer;
using engine::SourceHandle;

namespace {

constexpr size_t FramesPerFrame = AudioFormat::SampleRate / 60;  // 800 at the host's 60 Hz

// A clip whose sample at frame i is (i + 1) * step on both channels, so the output tells which frame of
// the clip was played; with step 0 it is a constant `base`.
std::shared_ptr<const AudioClip> Ramp(size_t frames, float step, float base = 0.0f) {
    // Samples are interleaved, left at 2 * i and right at 2 * i + 1. With step 0.1 and base 0,
    // frames 0, 1 and 2 hold 0.1, 0.2 and 0.3; counting from i + 1 keeps the first frame distinct
    // from silence.
    std::vector<float> s(frames * AudioFormat::Channels);
    for (size_t i = 0; i < frames; ++i) s[2 * i] = s[2 * i + 1] = base + step * static_cast<float>(i + 1);
    return std::make_shared<const AudioClip>("ramp", std::move(s));
}
std::shared_ptr<const AudioClip> Constant(size_t frames, float value) { return Ramp(frames, 0.0f, value); }

// Records the left channel of everything the mixer renders.
struct Recorder {
    // The callback captures `this`, so a Recorder must stay at its address while the mixer may
    // still call it. Here n counts frames, not floats, which is why s is indexed up to 2 * n.
    explicit Recorder(AudioMixer& m) {
        m.SetMonitor([this](const float* s, size_t n) {
            for (size_t i = 0; i < n; ++i) left.push_back(s[2 * i]);
        });
    }
    std::vector<float> left;
};

// Members are initialised in declaration order, and each needs the one before it: the mixer is
// looked up in the host, and the recorder hooks into the mixer.
struct MixerTest : ::testing::Test {
    engine::TestHost host;
    AudioMixer& mixer = host.GetRuntime().Service<AudioMixer>();
    Recorder rec{mixer};
};

}  // namespace

TEST_F(MixerTest, PullsExactlyTheHostsTimeInSamples) {
    host.RunFrames(3);
    EXPECT_EQ(rec.left.size(), 3 * FramesPerFrame);
    host.GetTime().timeScale = 0.0f;  // a paused game still hears its sounds
    host.RunFor(1.0);
    // One second is 60 host frames of 800 samples, so 2400 + 48000 = 50400 are expected, give or
    // take one sample.
    EXPECT_NEAR(static_cast<double>(rec.left.size()), 3 * FramesPerFrame + AudioFormat::SampleRate, 1.0);
}

TEST_F(MixerTest, SourcesOnOneBusSumWithTheirVolumesAndTheBusVolume) {
    auto music = mixer.Bus("Music");
    auto a = mixer.CreateSource(music);
    auto b = mixer.CreateSource(music);
    mixer.SetClip(a, Constant(48000, 0.25f));
    mixer.SetClip(b, Constant(48000, 0.5f));
    mixer.SetVolume(b, 0.5f);
    mixer.SetBusVolume(music, 0.5f);
    mixer.Play(a);
    mixer.Play(b);
    host.RunFrames(1);
    ASSERT_EQ(rec.left.size(), FramesPerFrame);
    // Source a gives 0.25 at its default volume, b gives 0.5 * 0.5 = 0.25, and the bus halves
    // their sum of 0.5 to 0.25. The very first sample is checked as well, so volumes set before
    // Play must hold from the start.
    for (float v : rec.left) ASSERT_FLOAT_EQ(v, (0.25f + 0.5f * 0.5f) * 0.5f);
}

TEST_F(MixerTest, BusMuteAndVolumeActOnlyOnTheirOwnSources) {
    auto music = mixer.Bus("Music");
    auto effects = mixer.Bus("Effects");
    // Bus returns the existing bus when the name is already known. FindBus only looks: "Master" is
    // there without being asked for, while "Voices" stays unknown.
    EXPECT_EQ(mixer.Bus("Music"), music);
    EXPECT_EQ(mixer.FindBus("Master"), AudioMixer::MasterBus);
    EXPECT_FALSE(mixer.FindBus("Voices").has_value());
    auto m = mixer.CreateSource(music);
    auto e = mixer.CreateSource(effects);
    mixer.SetClip(m, Constant(48000, 0.25f));
    mixer.SetClip(e, Constant(48000, 0.125f));
    mixer.Play(m);
    mixer.Play(e);

    struct Case {
        bool muteMusic;
        float effectsVolume;
        float expected;
    };
    // With both audible the sum is 0.25 + 0.125 = 0.375. Muting music leaves 0.125, halving
    // effects makes that 0.0625, and effects at zero with music back leaves 0.25.
    for (const Case& c : {Case{false, 1.0f, 0.375f}, Case{true, 1.0f, 0.125f}, Case{true, 0.5f, 0.0625f},
                          Case{false, 0.0f, 0.25f}}) {
        mixer.SetBusMuted(music, c.muteMusic);
        mixer.SetBusVolume(effects, c.effectsVolume);
        rec.left.clear();
        host.RunFrames(1);
        for (float v : rec.left) ASSERT_FLOAT_EQ(v, c.expected) << c.muteMusic << " " << c.effectsVolume;
    }
    // A muted bus keeps its sources moving, so unmuting does not shift them in time.
    EXPECT_NEAR(mixer.Time(m), 4.0 / 60.0, 1e-9);
}

TEST_F(MixerTest, PauseKeepsThePositionAndPlayOrResumeContinuesFromIt) {
    // With 96000 frames this step puts the top of the ramp at 0.96, inside the usual range of -1
    // to 1, while each clip frame still has a value of its own.
    const float step = 1.0f / 100000.0f;
    auto s = mixer.CreateSource();
    mixer.SetClip(s, Ramp(96000, step));
    mixer.Play(s);
    host.RunFrames(6);
    mixer.Pause(s);
    const double paused = mixer.Time(s);
    EXPECT_NEAR(paused, 0.1, 1e-9);
    EXPECT_FALSE(mixer.IsPlaying(s));
    EXPECT_TRUE(mixer.IsPaused(s));
    rec.left.clear();
    host.RunFrames(30);
    EXPECT_DOUBLE_EQ(mixer.Time(s), paused);
    for (float v : rec.left) ASSERT_EQ(v, 0.0f);

    // Both calls must continue from the kept position. Each pass plays one host frame and pauses
    // again, which adds the 2 / 60 s checked after the loop.
    for (bool viaPlay : {true, false}) {
        if (viaPlay) mixer.Play(s); else mixer.Resume(s);
        rec.left.clear();
        // Read before the host runs, since running moves it. In the first pass it is 0.1 s, or
        // 4800 clip frames, so the next sample heard must be 4801 * step.
        const double before = mixer.Time(s);
        host.RunFrames(1);
        // The first sample after resuming is the clip frame right after the last one heard.
        EXPECT_FLOAT_EQ(rec.left.front(), step * static_cast<float>(before * AudioFormat::SampleRate + 1));
        mixer.Pause(s);
    }
    EXPECT_NEAR(mixer.Time(s), 0.1 + 2.0 / 60.0, 1e-9);
}

TEST_F(MixerTest, SeekMovesTimeAndPlaybackAndIsClampedToTheClip) {
    const float step = 1.0f / 100000.0f;
    auto s = mixer.CreateSource();
    mixer.SetClip(s, Ramp(96000, step));
    EXPECT_DOUBLE_EQ(mixer.ClipLength(s), 2.0);

    struct Case {
        double seek;
        double expected;
    };
    // The clip is 96000 / 48000 = 2 s long, so -3 becomes 0 and 5 becomes 2. The last case has to
    // stay last: playback below starts from the 1.25 s it leaves, which is clip frame 60000, and
    // expects 60001 * step first.
    for (const Case& c : {Case{0.75, 0.75}, Case{-3.0, 0.0}, Case{5.0, 2.0}, Case{1.25, 1.25}}) {
        mixer.Seek(s, c.seek);
        EXPECT_DOUBLE_EQ(mixer.Time(s), c.expected) << c.seek;
    }
    mixer.Play(s);
    rec.left.clear();
    host.RunFrames(3);
    EXPECT_FLOAT_EQ(rec.left.front(), step * (1.25f * 48000 + 1));
    EXPECT_NEAR(mixer.Time(s), 1.25 + 3.0 / 60.0, 1e-9);
    mixer.Seek(s, 0.5);  // seeking a playing source keeps it playing
    EXPECT_TRUE(mixer.IsPlaying(s));
    rec.left.clear();
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(rec.left.front(), step * (0.5f * 48000 + 1));
}

TEST_F(MixerTest, ALoopingSourceWrapsAndNeverReportsAnEnd) {
    auto s = mixer.CreateSource();
    mixer.SetClip(s, Ramp(4800, 1.0f / 10000.0f));  // 0.1 s
    mixer.SetLoop(s, true);
    int ends = 0;
    auto sub = mixer.ClipEnded.Subscribe([&](SourceHandle) { ++ends; });
    mixer.Play(s);
    host.RunFrames(21);  // 0.35 s
    EXPECT_TRUE(mixer.IsPlaying(s));
    // 21 host frames are 16800 samples: three full rounds of 4800 make 14400, and the remaining
    // 2400 are 0.05 s.
    EXPECT_NEAR(mixer.Time(s), 0.05, 1e-9);
    EXPECT_EQ(ends, 0);
    // The sample after the clip's last frame is its first frame again.
    EXPECT_FLOAT_EQ(rec.left[4800], 1.0f / 10000.0f);
    EXPECT_FLOAT_EQ(rec.left[4799], 4800.0f / 10000.0f);
}

TEST_F(MixerTest, ClipEndIsReportedOnceOnTheMainThreadAndTheSourceStopsAtZero) {
    auto s = mixer.CreateSource();
    mixer.SetClip(s, Constant(4000, 0.5f));  // ends 5 host frames in
    std::vector<SourceHandle> ended;
    std::vector<uint64_t> frames;
    auto sub = mixer.ClipEnded.Subscribe([&](SourceHandle h) {
        ended.push_back(h);
        frames.push_back(host.GetTime().frameCount);
    });
    mixer.Play(s);
    // Runs 15 frames past the end of the clip, so that a second report would show up in `ended`.
    host.RunFrames(20);
    ASSERT_EQ(ended, std::vector<SourceHandle>{s});
    EXPECT_EQ(frames.front(), 5u);
    EXPECT_FALSE(mixer.IsPlaying(s));
    EXPECT_EQ(mixer.Time(s), 0.0);
    // Index 3999 is the clip's last frame and 4000 the first after it, so the cut to silence must
    // fall exactly on the boundary.
    EXPECT_EQ(rec.left[3999], 0.5f);
    EXPECT_EQ(rec.left[4000], 0.0f);

    // Stopping early is not an end.
    mixer.Play(s);
    host.RunFrames(1);
    // Only 800 of the 4000 clip frames have been played here. The ten frames that follow give a
    // wrong end report time to arrive.
    mixer.Stop(s);
    host.RunFrames(10);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(MixerTest, AStaleHandleDoesNothingEvenWhenItsSlotIsReused) {
    auto old = mixer.CreateSource();
    mixer.SetClip(old, Constant(48000, 0.25f));
    mixer.Play(old);
    host.RunFrames(1);
    mixer.Release(old);
    EXPECT_FALSE(mixer.IsValid(old));

    auto fresh = mixer.CreateSource();
    // Fatal on purpose: the rest proves something only if both handles share an index, so that the
    // index alone cannot tell them apart.
    ASSERT_EQ(fresh.index, old.index);  // the pool reuses the slot
    EXPECT_EQ(mixer.PoolSize(), 1u);
    mixer.SetClip(fresh, Constant(48000, 0.125f));
    mixer.Play(fresh);

    // Were the slot index alone compared, these calls would hit `fresh`: it would be stopped,
    // silenced, moved, stripped of its clip, set to loop and released. The checks below look for
    // such traces.
    mixer.Stop(old);
    mixer.Pause(old);
    mixer.SetVolume(old, 0.0f);
    mixer.Seek(old, 0.9);
    mixer.SetClip(old, nullptr);
    mixer.SetLoop(old, true);
    mixer.Release(old);
    EXPECT_TRUE(mixer.IsValid(fresh));
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_EQ(mixer.ClipLength(old), 0.0);

    rec.left.clear();
    host.RunFrames(1);
    for (float v : rec.left) ASSERT_FLOAT_EQ(v, 0.125f);
    EXPECT_NEAR(mixer.Time(fresh), 1.0 / 60.0, 1e-9);
    EXPECT_FALSE(mixer.Loop(fresh));
    EXPECT_FALSE(mixer.IsValid(SourceHandle{}));
}

TEST_F(MixerTest, ThePoolGrowsToPeakUse) {
    std::vector<SourceHandle> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(mixer.CreateSource());
    for (auto h : handles) mixer.Release(h);
    // Released slots are used up before new ones are added, and releasing does not shrink the
    // pool: five at the peak, then three in use, still gives a size of 5.
    for (int i = 0; i < 3; ++i) mixer.CreateSource();
    EXPECT_EQ(mixer.PoolSize(), 5u);
}

TEST_F(MixerTest, AStreamInputIsMixedWhileUnpausedAndDrainedEvenWhenMuted) {
    auto voices = mixer.Bus("Voices");
    auto stream = mixer.OpenStream(voices, 1.0);
    // Write counts in frames, so 2000 stereo frames need 4000 floats.
    std::vector<float> block(2 * 2000, 0.5f);
    EXPECT_EQ(stream->Write(block.data(), 2000), 2000u);
    stream->SetPaused(true);
    host.RunFrames(1);
    EXPECT_EQ(stream->BufferedFrames(), 2000u);
    for (float v : rec.left) ASSERT_EQ(v, 0.0f);

    stream->SetPaused(false);
    stream->SetVolume(0.5f);
    rec.left.clear();
    host.RunFrames(1);
    for (float v : rec.left) ASSERT_FLOAT_EQ(v, 0.25f);
    stream->SetMuted(true);
    rec.left.clear();
    host.RunFrames(1);
    for (float v : rec.left) ASSERT_EQ(v, 0.0f);
    // The audible and the muted frame took 800 each, the paused one none: 2000 - 1600 leaves 400.
    EXPECT_EQ(stream->BufferedFrames(), 2000u - 2 * FramesPerFrame);
    // An underrun plays silence and a full buffer takes only what fits.
    EXPECT_EQ(stream->Write(block.data(), 2000), 2000u);
    std::vector<float> big(2 * 48000, 0.1f);
    // The second write brought the 400 left over to 2400, so a buffer of one second, 48000 frames,
    // has room for 45600 more.
    EXPECT_EQ(stream->Write(big.data(), 48000), 48000u - 2000u - 400u);

    // A weak pointer does not keep the stream alive, so once it has expired no owner is left, the
    // mixer included.
    std::weak_ptr<engine::AudioStream> weak = stream;
    stream.reset();
    host.RunFrames(1);  // a dropped stream leaves the mix
    EXPECT_TRUE(weak.expired());
}

TEST_F(MixerTest, TheSdlDeviceTakesOverPullingAndHandsItBack) {
    // The dummy driver always opens; the frame loop must then stop pulling.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver variable when its audio starts, so it has to be set before this call.
    ASSERT_TRUE(mixer.OpenDevice());
    mixer.SetMonitor(nullptr);
    auto s = mixer.CreateSource();
    // Ten seconds of sound, far more than the five host frames run here.
    mixer.SetClip(s, Constant(480000, 0.5f));
    mixer.Play(s);
    host.RunFrames(5);
    mixer.CloseDevice();
    EXPECT_FALSE(mixer.DeviceOpen());
    Recorder after(mixer);
    host.RunFrames(2);
    // This recorder starts empty, so exactly two host frames' worth shows that the frame loop is
    // pulling again.
    EXPECT_EQ(after.left.size(), 2 * FramesPerFrame);
}
