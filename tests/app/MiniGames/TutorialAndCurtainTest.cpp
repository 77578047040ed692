/*
 * Checks when a game's tutorial is played or skipped, and how the scene curtain keeps its timing,
 * flag, sound and animation. Both parts run on MiniGameFixture: the tutorials share its save
 * service, and the curtain is the fixture's own Transition with its short durations. Time passes
 * only when a test runs the host, so the checks between two runs see the state at a known moment.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MiniGameFixture.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;

namespace {

class CountingLearning final : public MiniGameLearning {
public:
    MiniGameNames game = MiniGameNames::None;
    int played = 0;
    MiniGameNames GameName() const override { return game; }

protected:
    engine::Task<> DoPlay() override {
        // Counts actual runs, which lets a test tell a skipped tutorial from a played one apart
        // from what Play returns.
        ++played;
        co_return;
    }
};

bool Played(engine::TestHost& host, engine::Task<bool> task) {
    // Waits at most 5 s of host time, then takes the result: true when the tutorial ran, false
    // when it was skipped.
    host.RunUntil([&] { return task.IsCompleted(); }, 5.0);
    return task.GetResult();
}

}  // namespace

// Two entries of one game share their tutorial flag: the first plays it once and remembers it, the second
// skips it; playing always runs it without touching the flag.
TEST(MiniGameLearning, EntriesOfOneGameShareTheirFlag) {
    MiniGameFixture f;
    auto& first = f.scene.CreateObject("Forms").AddComponent<CountingLearning>();
    auto& second = f.scene.CreateObject("Forms2").AddComponent<CountingLearning>();
    auto& other = f.scene.CreateObject("Frog").AddComponent<CountingLearning>();
    for (auto* l : {&first, &second, &other}) l->Construct(f.saves);
    // The flag's key is built from this name, so two separate objects with the same game meet at
    // "Forms_Learning_IsPlayed".
    first.game = second.game = MiniGameNames::Forms;
    other.game = MiniGameNames::Frog;

    EXPECT_TRUE(Played(f.host, first.Play()));
    EXPECT_EQ(f.store.GetString("Forms_Learning_IsPlayed"), "true");
    EXPECT_FALSE(Played(f.host, second.Play()));
    // The entry that played it is refused as well: the saved flag decides, not which object asks.
    EXPECT_FALSE(Played(f.host, first.Play()));
    // Passing true runs the tutorial although the flag is already set.
    EXPECT_TRUE(Played(f.host, second.Play(true)));
    EXPECT_TRUE(Played(f.host, other.Play()));
    // One run from first's opening Play and one from second's forced Play; the two skipped calls
    // add nothing.
    EXPECT_EQ(first.played + second.played, 2);
    EXPECT_EQ(other.played, 1);
}

// The curtain's flag changes only when its fixed wait ends, its sound is quieter in English.
TEST(Transition, FlagFollowsTheFixedWaitsAndVolumeFollowsTheLanguage) {
    MiniGameFixture f;
    auto in = f.transition.PlayIn();
    f.host.RunFor(0.3);
    EXPECT_FALSE(f.transition.IsShovingNow());
    // 0.3 + 0.2 = 0.5 s, past the closing wait of 0.4 s.
    f.host.RunFor(0.2);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_TRUE(f.transition.IsShovingNow());

    f.language.ChangeLanguage(Language::UK);
    auto out = f.transition.PlayOut();
    f.host.RunFor(0.5);
    EXPECT_TRUE(f.transition.IsShovingNow());
    // 0.5 + 0.2 = 0.7 s, past the opening wait of 0.6 s; at 0.5 s the flag still had to be set.
    f.host.RunFor(0.2);
    EXPECT_FALSE(f.transition.IsShovingNow());
    ASSERT_EQ(f.sounds.played.size(), 2u);
    EXPECT_FLOAT_EQ(f.sounds.played[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(f.sounds.played[1].volume, 0.9f);
    EXPECT_EQ(f.sounds.played[1].channel, SoundSource::Default);
}

// The curtain rig of the built content closes over the screen with "in" and opens with "out"; the curtain
// without a rig still takes its time.
TEST(Transition, PlaysTheCurtainRig) {
    MiniGameFixture f;
    auto& rig = f.transition.GetGameObject().CreateChild("Curtain").AddComponent<engine::SkeletonAnimation>();
    rig.SetSkeletonData(engine::SkeletonData::LoadFile(std::filesystem::path(BERRYLAND_CONTENT_DIR) /
                                                       Transition::RigFile));
    // A deliberately wrong speed, so the later check for 1.0 proves that PlayIn sets the rig's
    // time scale itself.
    rig.SetTimeScale(0.5f);
    f.transition.graphic = &rig;
    auto leftX = [&] { return rig.PartObject("left")->GetTransform().LocalPosition().x; };
    // The resting place of the left half, taken before any animation; both later positions are
    // measured against it.
    float openX = leftX();

    auto in = f.transition.PlayIn();
    ASSERT_TRUE(rig.GetCurrent(0));
    EXPECT_EQ(rig.GetCurrent(0)->AnimationName(), "in");
    EXPECT_FALSE(rig.GetCurrent(0)->Loop());
    EXPECT_FLOAT_EQ(rig.TimeScale(), 1.0f);
    f.host.RunUntil([&] { return in.IsCompleted(); }, 5.0);
    // One more frame lets the rig take its final pose before the position is read.
    f.host.RunFrames(1);
    EXPECT_GT(leftX(), openX + 5.0f) << "the left half came in over the screen";

    auto out = f.transition.PlayOut();
    EXPECT_EQ(rig.GetCurrent(0)->AnimationName(), "out");
    f.host.RunUntil([&] { return out.IsCompleted(); }, 5.0);
    f.host.RunFor(0.2);
    EXPECT_NEAR(leftX(), openX, 0.01f);

    f.transition.graphic = nullptr;
    auto bare = f.transition.Play();
    // Without a rig the waits alone set the length: still running at 0.9 s, finished by 1.1 s,
    // around the full 1.0 s.
    f.host.RunFor(0.9);
    EXPECT_FALSE(bare.IsCompleted());
    f.host.RunFor(0.2);
    EXPECT_TRUE(bare.IsCompleted());
}
