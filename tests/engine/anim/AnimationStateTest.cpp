/*
 * Tests the track-based animation player on a small rig, by feeding it fixed time steps and
 * checking what it reports and which pose it yields. The fixture logs start, end, completion and
 * clip events from the state-wide listeners into one list, so that a test can compare their exact
 * order. Poses are sampled separately, on demand, from the current track times. Most steps are
 * 0.125 s, which binary floating point holds exactly, so times such as 0.5 can be compared without
 * a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRig.h"
#include "engine/anim/AnimationState.h"

using namespace engine;

namespace {

struct Fired {
    std::string what;
    double at;  // state time at the end of the update that reported it
    bool operator==(const Fired&) const = default;
};

// Drives an AnimationState by fixed steps and records everything it reports, with the time reached.
struct StateFixture : ::testing::Test {
    // The rig comes before the state because the state is built from it, and Pose() hands out
    // pointers to the rig's sprite names.
    std::shared_ptr<const SkeletonData> rig = anim_test::Rig();
    AnimationState state{rig};
    std::vector<Fired> fired;
    double now = 0.0;

    // Entry reports carry a prefix while clip events are logged by their bare name. So
    // "start:walk" means that the entry began, and "start" is the event of that name inside the
    // walk clip.
    StateFixture() {
        state.OnStart.Add([this](TrackEntry& e) { fired.push_back({"start:" + e.AnimationName(), now}); });
        state.OnEvent.Add([this](TrackEntry&, const AnimationEvent& ev) { fired.push_back({ev.name, now}); });
        state.OnComplete.Add([this](TrackEntry& e) { fired.push_back({"complete:" + e.AnimationName(), now}); });
        state.OnEnd.Add([this](TrackEntry& e) { fired.push_back({"end:" + e.AnimationName(), now}); });
    }
    // The clock moves before Update, so handlers called during the update log the time at its end.
    // The 1e-9 keeps summed rounding errors from adding one step too many.
    void Run(double seconds, double step) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            now += step;
            state.Update(static_cast<float>(step));
        }
    }
    // Only setup is filled from the rig; pose was copied before that and still holds default
    // values, so what a test reads from it comes from Apply.
    std::vector<PartPose> Pose() const {
        std::vector<PartPose> setup(rig->Parts().size()), pose = setup;
        for (size_t i = 0; i < setup.size(); ++i) {
            setup[i].x = rig->Parts()[i].x;
            setup[i].y = rig->Parts()[i].y;
            setup[i].sprite = &rig->Parts()[i].sprite;
        }
        state.Apply(setup, pose);
        return pose;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& f : fired) out.push_back(f.what);
        return out;
    }
};

}  // namespace

// Whatever the frame length, each event fires once per loop, in the update that passes its time, and a
// loop's last event comes before its completion while the next loop's first comes after.
TEST_F(StateFixture, LoopEventsFireOncePerLoopAtTheirTimesForAnyStep) {
    // The steps range from much finer than the gaps between events to 2.5 s, where a single update
    // crosses two whole loops and part of a third.
    for (double step : {0.125, 1.0 / 60.0, 0.4, 2.5}) {
        SCOPED_TRACE(step);
        AnimationState s(rig);
        std::vector<std::pair<std::string, double>> got;  // name, track time reached by that update
        auto walk = s.SetAnimation(0, "walk", true);
        // The listeners are added after SetAnimation and still receive the event at time 0,
        // because clip events are raised by Update.
        s.OnEvent.Add([&](TrackEntry& e, const AnimationEvent& ev) { got.push_back({ev.name, e.TrackTime()}); });
        s.OnComplete.Add([&](TrackEntry& e) { got.push_back({"complete", e.TrackTime()}); });
        while (walk->TrackTime() < 3.0 - step / 2) s.Update(static_cast<float>(step));
        std::vector<std::pair<std::string, double>> expected;  // name, when it is due
        // A step of 0.125 ends at 3.0, so the list gets three full loops of five entries and the
        // "start" of a fourth, 16 in all. This is why the loop count goes to 4. With a step of 2.5
        // the track stops at 2.5 and the list has 12.
        for (int loop = 0; loop < 4; ++loop) {
            for (auto [name, at] : {std::pair{"start", 0.0}, {"step", 0.25}, {"step", 0.75}, {"end", 1.0},
                                    {"complete", 1.0}}) {
                if (loop + at <= walk->TrackTime()) expected.push_back({name, loop + at});
            }
        }
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, expected[i].first) << i;
            // Reported by the first update whose end reaches the due time.
            EXPECT_GE(got[i].second, expected[i].second) << i;
            // The update must have begun before the due time. The small margin covers the step
            // being rounded to float, and lets the event at 0 pass, since its update begins at
            // exactly 0.
            EXPECT_LT(got[i].second - step, expected[i].second + 1e-6) << i;
        }
    }
}

// The wave clip lasts 0.5 s: 0.375 s is short of its end, and the further 1.0 s runs well past it
// without a second completion.
TEST_F(StateFixture, OneShotCompletesOnceAndHoldsItsLastFrame) {
    auto entry = state.SetAnimation(0, "wave", false);
    int completions = 0;
    entry->OnComplete.Add([&](TrackEntry&) { ++completions; });
    Run(0.375, 0.125);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(entry->IsComplete());
    Run(1.0, 0.125);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(state.GetCurrent(0), entry);  // stays current, showing its end
    EXPECT_FLOAT_EQ(Pose()[1].rotation, 90.0f);
}

// Chaining from a completion handler (set the next animation from inside the callback) is the common use.
TEST_F(StateFixture, CompletionHandlerMayReplaceTheEntry) {
    auto first = state.SetAnimation(0, "wave", false);
    first->OnComplete.Add([this](TrackEntry&) { state.SetAnimation(0, "walk", true); });
    Run(0.625, 0.125);
    ASSERT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
    // The entry's own handler runs before the state-wide one. It starts walk at once, so
    // "start:walk" is logged ahead of "complete:wave". The old entry ends after that, and the last
    // "start" is walk's first clip event.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start:wave", "start:walk", "complete:wave", "end:wave", "start"}));
}

TEST_F(StateFixture, MixBlendsFromTheOldPoseAndEndsTheOldEntryWhenDone) {
    state.SetAnimation(0, "walk", true);
    Run(0.5, 0.125);
    auto wave = state.SetAnimation(0, "wave", false);
    wave->SetMixDuration(0.25f);
    Run(0.125, 0.125);
    // The mix is 0.125 of 0.25 s, a weight of one half: x is 131.25 and the rotation 11.25.
    auto pose = Pose();
    // Halfway: body x between walk at 0.625 (62.5) and wave's 200; arm rotation between setup 0 and 22.5.
    EXPECT_FLOAT_EQ(pose[0].x, (62.5f + 200.0f) / 2);
    EXPECT_FLOAT_EQ(pose[1].rotation, 22.5f / 2);
    EXPECT_EQ(wave->MixingFrom()->AnimationName(), "walk");
    fired.clear();
    Run(0.125, 0.125);
    // Walk reaches 0.75 in this step, where its "step" event is due, yet only its end is reported.
    // An entry that is being mixed out has stopped reporting that event.
    EXPECT_EQ(Names(), (std::vector<std::string>{"end:walk"}));
    EXPECT_EQ(wave->MixingFrom(), nullptr);
    EXPECT_FLOAT_EQ(Pose()[0].x, 200.0f);
}

TEST_F(StateFixture, WithoutMixTheOldEntryEndsAtOnceAndItsEventsStop) {
    state.SetAnimation(0, "walk", true);
    Run(0.125, 0.125);
    state.SetAnimation(0, "wave", false);
    fired.clear();
    Run(0.5, 0.125);
    // The list was cleared after SetAnimation and still holds "end:walk", so the old entry's end
    // is reported by the next update and not inside the call. Walk's "step" at 0.25 doesn't
    // appear.
    EXPECT_EQ(Names(), (std::vector<std::string>{"end:walk", "complete:wave"}));
    EXPECT_FLOAT_EQ(Pose()[0].x, 200.0f);
}

TEST_F(StateFixture, MixDurationComesFromPairThenDefault) {
    auto json = anim_test::RigJson();
    json["defaultMix"] = 0.1;
    json["mixes"] = nlohmann::ordered_json::parse(R"([{"from": "walk", "to": "wave", "duration": 0.3}])");
    AnimationState s(anim_test::Rig(json));
    s.SetAnimation(0, "walk", true);
    EXPECT_FLOAT_EQ(s.SetAnimation(0, "wave", true)->MixDuration(), 0.3f);
    EXPECT_FLOAT_EQ(s.SetAnimation(0, "wave", true)->MixDuration(), 0.1f);  // wave -> wave: default
    // A mix set in code replaces the 0.3 from the data, and applies to entries made from here on.
    // The pair has a direction: walk to wave gets 0.05, while wave to walk falls back to the
    // default, now 0.
    s.SetMix("walk", "wave", 0.05f);
    s.SetDefaultMix(0.0f);
    s.SetAnimation(0, "walk", true);
    EXPECT_FLOAT_EQ(s.GetCurrent(0)->MixDuration(), 0.0f);
    EXPECT_FLOAT_EQ(s.SetAnimation(0, "wave", true)->MixDuration(), 0.05f);
    EXPECT_FLOAT_EQ(AnimationState(rig).SetAnimation(0, "walk", true)->MixDuration(), 0.0f);  // first on track
}

TEST_F(StateFixture, AddAnimationQueuesAfterTheEndOrAfterADelay) {
    state.SetAnimation(0, "wave", false);
    auto walk = state.AddAnimation(0, "walk", true);
    auto blink = state.AddAnimation(0, "blink", false, 0.25f);  // 0.25 s after walk starts
    // With no delay given, the entry is due when the one before it ends, here after wave's 0.5 s.
    // Blink's 0.25 counts from the start of walk, so it takes over at 0.75.
    EXPECT_FLOAT_EQ(walk->Delay(), 0.5f);
    Run(0.375, 0.125);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "wave");
    Run(0.125, 0.125);
    EXPECT_EQ(state.GetCurrent(0), walk);
    Run(0.25, 0.125);
    EXPECT_EQ(state.GetCurrent(0), blink);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start:wave", "complete:wave", "start:walk", "end:wave", "start",
                                                 "step", "start:blink", "end:walk"}));
    // The handover happens at the due time within a step: walk had played exactly 0.25 s when blink began.
    EXPECT_EQ(fired[4].at, 0.5);
}

TEST_F(StateFixture, QueuedEntryStartsEarlierByItsMix) {
    state.SetAnimation(0, "walk", false);
    state.SetMix("walk", "wave", 0.25f);
    auto wave = state.AddAnimation(0, "wave", false);
    // Walk lasts 1 s and the mix 0.25 s, so wave is due at 0.75 and the blend finishes as walk
    // ends. SetMix has to come first, because the delay is already fixed when AddAnimation
    // returns. At 0.875 the blend is half done and walk is still the entry being mixed from.
    EXPECT_FLOAT_EQ(wave->Delay(), 0.75f);
    Run(0.875, 0.125);
    ASSERT_EQ(state.GetCurrent(0), wave);
    EXPECT_EQ(wave->MixingFrom()->AnimationName(), "walk");
}

TEST_F(StateFixture, QueueOnLoopingEntryWaitsForTheEndOfTheCurrentLoop) {
    state.SetAnimation(0, "walk", true);
    Run(1.25, 0.125);
    // At 1.25 the track is in its second 1 s loop, which ends at 2.0. The delay counts from the
    // start of the current entry, not from now.
    EXPECT_FLOAT_EQ(state.AddAnimation(0, "wave", false)->Delay(), 2.0f);
}

TEST_F(StateFixture, SetAnimationDropsTheQueueAndClearEndsEverything) {
    state.SetAnimation(0, "wave", false);
    state.AddAnimation(0, "walk", true);
    // Replaces wave and also discards the queued walk; blink is still current 1 s later.
    state.SetAnimation(0, "blink", false);
    Run(1.0, 0.125);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "blink");
    state.SetAnimation(1, "wave", true);
    fired.clear();
    state.ClearTracks();
    EXPECT_EQ(Names(), (std::vector<std::string>{"end:blink", "end:wave"}));
    EXPECT_FALSE(state.HasAnimations());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(StateFixture, HigherTrackOverridesOnlyWhatItKeys) {
    state.SetAnimation(0, "walk", true);
    state.SetAnimation(1, "blink", false);
    Run(0.5, 0.125);
    auto pose = Pose();
    EXPECT_FLOAT_EQ(pose[0].x, 50.0f);    // walk
    EXPECT_FLOAT_EQ(pose[0].alpha, 0.5f);  // blink
    EXPECT_FLOAT_EQ(pose[0].y, 80.0f);
}

TEST_F(StateFixture, KeysInterpolateLinearlyOrStep) {
    auto blink = state.SetAnimation(0, "blink", false);
    Run(0.0625, 0.0625);
    auto pose = Pose();
    EXPECT_EQ(*pose[1].sprite, "Rig/arm_closed");
    EXPECT_FLOAT_EQ(pose[0].y, 0.0f);  // stepped key holds until the next
    Run(0.125, 0.0625);
    EXPECT_EQ(*Pose()[1].sprite, "Rig/arm");
    // Pose() samples the track time as it stands, so moving it back changes the sprite without an
    // Update.
    blink->SetTrackTime(0.0);
    EXPECT_EQ(*Pose()[1].sprite, "Rig/arm_closed");
}

TEST_F(StateFixture, TimeScalesMultiply) {
    auto walk = state.SetAnimation(0, "walk", true);
    state.SetTimeScale(2.0f);
    walk->SetTimeScale(0.25f);
    Run(1.0, 0.125);
    // 1.0 s × 2 × 0.25 gives 0.5 s of track time. A state scale of 0 then stops the track,
    // whatever the entry's own scale is.
    EXPECT_DOUBLE_EQ(walk->TrackTime(), 0.5);
    state.SetTimeScale(0.0f);
    Run(1.0, 0.125);
    EXPECT_DOUBLE_EQ(walk->TrackTime(), 0.5);
}

TEST_F(StateFixture, UnknownAnimationIsAClearError) {
    // The message matters as well as the type: it must name the animation asked for and list the
    // ones that exist.
    try {
        state.SetAnimation(0, "jump", false);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'jump'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("walk, wave, blink, idle"), std::string::npos) << e.what();
    }
    EXPECT_THROW(state.AddAnimation(0, "jump", false), std::invalid_argument);
    EXPECT_THROW(state.SetMix("walk", "jump", 0.1f), std::invalid_argument);
}
