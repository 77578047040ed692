/*
 * Tests the logic of washing, drying, combing and dressing against a fake tool and a fake bar. A
 * test starts a task with one of the Play methods, then moves, presses and releases the tool while
 * virtual time runs, and reads progress from the bar, the zones and the task. Washing and combing
 * count time on each zone, drying counts time over the whole character, and dressing needs a
 * single contact. Showering builds on soaping, so its test soaps first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BathFakes.h"
#include "BathSceneFixture.h"
#include "MiniGames/Bath/Combing.h"
#include "MiniGames/Bath/Dressing.h"
#include "MiniGames/Bath/Drying.h"
#include "MiniGames/Bath/Washing.h"
#include "engine/physics/BoxCollider2D.h"

using namespace app;
using namespace app::bath;
using namespace app::bath::testing;

namespace {

// The tools' logic on one character with two zones side by side (zone 0 right, zone 1 left) of four
// bubbles each, a fake tool the test moves and presses, and a fake bar.
struct ToolsFixture : BathSceneFixture, ::testing::Test {
    // Above `tool`, which is handed this journal when it is built.
    Journal journal;
    FakeTool tool{journal};
    // Has no journal here, unlike in the phase tests; only its progress and its completion sounds
    // are read.
    FakeBar bar;
    // Washing and combing are given the same zones, so a zone's bubbles stand for foam in one test
    // and for tufts in another.
    std::vector<WashZone*> zones;
    Washing* washing = nullptr;
    Drying* drying = nullptr;
    Combing* combing = nullptr;
    Dressing* dressing = nullptr;

    ToolsFixture() {
        engine::SceneManager::ConstructionScope scope(&container);
        for (int z = 0; z < 2; ++z) {
            auto& o = scene.CreateObject("Zone" + std::to_string(z));
            // Each zone is 2 wide, so zone 0 covers x from 0 to 2 and zone 1 from -2 to 0. They
            // share the edge at x = 0, which is why `Between` counts for both.
            o.GetTransform().SetPosition({z == 0 ? 1.0f : -1.0f, 0.0f, 0.0f});
            auto& zone = o.AddComponent<WashZone>();
            zone.collider2D = &o.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f, 2.0f});
            for (int b = 0; b < 4; ++b) {
                auto& bo = o.CreateChild("Bubble" + std::to_string(b));
                auto& bubble = bo.AddComponent<Bubble>();
                bubble.spriteRenderer = &bo.AddComponent<engine::SpriteRenderer>();
                // Hidden at first, so ShownCount starts at 0 and rises only through the code under
                // test.
                bo.SetActive(false);
                zone.bubbles.push_back(&bubble);
            }
            zones.push_back(&zone);
        }
        auto box = [&](const char* name, engine::Vector3 at, engine::Vector2 size) -> engine::BoxCollider2D& {
            auto& o = scene.CreateObject(name);
            o.GetTransform().SetPosition(at);
            return o.AddComponent<engine::BoxCollider2D>(size);
        };
        auto& tools = scene.CreateObject("Tools");
        washing = &tools.AddComponent<Washing>();
        washing->charZones = {{BathCharacterType::Pomsy, zones}};
        washing->leftZoneCollider = &box("Left", {-1.0f, 0.0f, 0.0f}, {2.0f, 10.0f});
        washing->rightZoneCollider = &box("Right", {1.0f, 0.0f, 0.0f}, {2.0f, 10.0f});
        auto& showerObject = scene.CreateObject("Shower");
        washing->shower = &showerObject.AddComponent<Shower>();
        washing->shower->skeletonAnimation = &showerObject.AddComponent<engine::SkeletonAnimation>(Rig("bath_shower"));
        // Covers x from -2 to 2 and y from -1 to 1, so `Away` at y = 4 lies outside it.
        auto& area = box("CharArea", {0.0f, 0.0f, 0.0f}, {4.0f, 2.0f});
        drying = &tools.AddComponent<Drying>();
        drying->charCollider = &area;
        auto& dryerObject = scene.CreateObject("Hairdryer");
        drying->hairdryer = &dryerObject.AddComponent<Hairdryer>();
        drying->hairdryer->skeletonAnimation = &dryerObject.AddComponent<engine::SkeletonAnimation>(Rig("bath_hairdryer"));
        combing = &tools.AddComponent<Combing>();
        combing->charZones = {{BathCharacterType::Pomsy, zones}};
        dressing = &tools.AddComponent<Dressing>();
        dressing->charCollider = &area;
        host.RunFrames(1);
    }

    // The child presses and holds the tool at `at` for `seconds`.
    void Hold(engine::Vector3 at, double seconds) {
        // The position is set before the press, so a handler of the press already finds the tool
        // in its place. The tool stays held afterwards: a test may drag it on by changing
        // `position`, until Release is called.
        tool.position = at;
        tool.Press(HandleItemZone::Zone3);
        host.RunFor(seconds);
    }
    void Release() { tool.released.Raise(); }
    static constexpr engine::Vector3 Right{1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 Left{-1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 Between{0.0f, 0.0f, 0.0f};  // on both zones
    static constexpr engine::Vector3 Away{0.0f, 4.0f, 0.0f};
};

}  // namespace

// Soaping: each zone takes at most half of the time, its first frame shows a bubble, overlapping zones
// advance together, and at 85 % the rest of the foam appears and the bar is full.
TEST_F(ToolsFixture, SoapingFillsByTheTimeSpentOnEachZone) {
    int started = 0;
    auto sub = washing->WashingStarted().Subscribe([&] { ++started; });
    auto soaping = washing->PlayWashing(tool, bar, BathCharacterType::Pomsy);
    EXPECT_FALSE(tool.block);
    Hold(Right, 1.0 / 60.0);
    EXPECT_EQ(zones[0]->ShownCount(), 1) << "the first frame shows one bubble";
    EXPECT_EQ(started, 1);
    // Longer than one zone can use; the bar stops at the half that belongs to this zone.
    host.RunFor(8.0);
    EXPECT_NEAR(bar.progress, 0.5f, 0.01f) << "one zone alone fills half";
    EXPECT_EQ(zones[0]->ShownCount(), 4);
    EXPECT_EQ(zones[1]->ShownCount(), 0);
    Release();
    EXPECT_EQ(hand->starts.size(), 1u) << "a hint at the zone left";
    // Zone 0 is already full, so only zone 1 gains, and one second adds 0.1 to the bar.
    Hold(Between, 1.0);
    EXPECT_FALSE(soaping.IsCompleted());
    EXPECT_NEAR(bar.progress, 0.6f, 0.02f);
    // At 0.1 a second the bar goes from 0.6 to 0.85 in 2.5 s, so 3 s is enough to finish, although
    // zone 1 hasn't had its full time.
    host.RunFor(3.0);
    ASSERT_TRUE(soaping.IsCompleted());
    EXPECT_NO_THROW(soaping.GetResult());
    EXPECT_FLOAT_EQ(bar.progress, 1.0f);
    EXPECT_EQ(bar.completionSounds, 1);
    EXPECT_EQ(zones[1]->ShownCount(), 4) << "the rest appears at once";
    // Picking the tool up again doesn't raise the start event a second time.
    EXPECT_EQ(started, 1);
    EXPECT_GE(Played(AudioName::BathWashing), 1);
}

// Showering rinses only while the shower flows; the left half rinses the zone at the odd place.
TEST_F(ToolsFixture, ShoweringRinsesEachHalfWhileTheWaterFlows) {
    auto soaping = washing->PlayWashing(tool, bar, BathCharacterType::Pomsy);
    // Both zones gain together, 0.2 a second, so 85 % is reached after about 4.25 s and 9 s leaves
    // plenty of room.
    Hold(Between, 9.0);
    Release();
    ASSERT_TRUE(soaping.IsCompleted());
    // Takes neither tool nor bar: it works with those given to PlayWashing, so soaping has to come
    // first.
    auto showering = washing->PlayShowering();
    // The extra call returns a finished task and leaves the first one running.
    EXPECT_TRUE(washing->PlayShowering().IsCompleted()) << "a second call while it runs";
    Hold(Left, 0.3);
    EXPECT_EQ(zones[1]->ShownCount(), 4) << "nothing rinses before the water flows";
    host.RunFor(5.0);
    EXPECT_EQ(zones[1]->ShownCount(), 0);
    EXPECT_EQ(zones[0]->ShownCount(), 4) << "the left half rinses only the left zone";
    EXPECT_GE(Played(AudioName::BathWater), 1);
    // Dragged across without a new press, so the water keeps flowing and the other half is rinsed.
    tool.position = Right;
    host.RunFor(4.5);
    ASSERT_TRUE(showering.IsCompleted());
    EXPECT_EQ(zones[0]->ShownCount(), 0);
    EXPECT_FLOAT_EQ(bar.progress, 1.0f);
    Release();
    EXPECT_FALSE(washing->ShoweringSound().Clip().IsPlaying()) << "the release stops the water";
}

// Drying counts only while the hairdryer blows over the character, and is done at 80 %.
TEST_F(ToolsFixture, DryingCountsOnlyWhileBlowingOverTheCharacter) {
    int started = 0, stopped = 0;
    auto s1 = drying->DryingStarted().Subscribe([&] { ++started; });
    auto s2 = drying->DryingStopped().Subscribe([&] { ++stopped; });
    auto run = drying->PlayDrying(tool, bar);
    // The hairdryer blows beside the character: there is a buzz, but no drying time and no start
    // event.
    Hold(Away, 2.0);
    EXPECT_FLOAT_EQ(drying->DryTime(), 0.0f) << "away from the character";
    EXPECT_FALSE(haptics->calls.empty()) << "it blows, so it buzzes";
    Release();
    // Raised although drying never started, so the two events don't come in pairs and a listener
    // can't rely on a start before each stop.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(started, 0);
    Hold(Between, 0.2);
    Release();
    EXPECT_FLOAT_EQ(drying->DryTime(), 0.0f) << "released before the hairdryer was ready";
    Hold(Between, 4.0);
    float partial = drying->DryTime();
    // Of the 4 s held, between 0.4 and 1 s goes to the opening animations and the rest counts.
    EXPECT_GT(partial, 3.0f);
    EXPECT_LT(partial, 3.6f) << "the appear and start animations come first";
    EXPECT_EQ(started, 1);
    host.RunFor(5.0);
    ASSERT_TRUE(run.IsCompleted());
    // At least 3 s are there already, so 5 more reach the end. The time stays at 8 s, 80 % of the
    // full 10, and doesn't run on while the tool is still held.
    EXPECT_NEAR(drying->DryTime(), 8.0f, 0.05f);
    EXPECT_FLOAT_EQ(bar.progress, 1.0f);
    Release();
    EXPECT_EQ(stopped, 2) << "a release after drying raises nothing";
}

TEST_F(ToolsFixture, CombingClearsTheTuftsZoneByZone) {
    // Shows all the tufts before combing starts; combing then hides them, the reverse of soaping.
    auto init = combing->Initialize(BathCharacterType::Pomsy);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_EQ(zones[0]->ShownCount(), 4);
    EXPECT_EQ(zones[1]->ShownCount(), 4);
    auto run = combing->PlayCombing(tool, bar);
    Hold(Right, 5.0);
    EXPECT_EQ(zones[0]->ShownCount(), 0);
    EXPECT_NEAR(bar.progress, 0.5f, 0.01f);
    tool.position = Left;
    // Less than the 5 s given to the right zone, and still the left one ends up clear: the run is
    // complete before the full time is spent.
    host.RunFor(3.6);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(zones[1]->ShownCount(), 0);
    EXPECT_FLOAT_EQ(bar.progress, 1.0f);
}

TEST_F(ToolsFixture, DressingIsDoneAtTheFirstContact) {
    // Takes no bar, as there is no progress to show: a release away from the character only brings
    // a hint.
    auto run = dressing->PlayDressing(tool);
    Hold(Away, 0.5);
    Release();
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_EQ(hand->starts.size(), 1u) << "the hint above the character";
    EXPECT_EQ(Played(AudioName::BathHmm), 0) << "without a sound";
    // The tool was released and isn't pressed again, so touching the character is enough to
    // finish.
    tool.position = Right;
    host.RunFrames(1);
    EXPECT_TRUE(run.IsCompleted());
}

// The sounds the tools keep are freed with them, so a finished bath leaves the pool's objects free.
TEST_F(ToolsFixture, KeptSoundsAreFreedWhenTheToolsGo) {
    auto soaping = washing->PlayWashing(tool, bar, BathCharacterType::Pomsy);
    Hold(Right, 1.0);
    ASSERT_TRUE(washing->WashingSound().Clip().Active());
    // Copied before the object goes, because `washing` can't be asked afterwards.
    SoundClipHandle kept = washing->WashingSound().Clip();
    // Drying, combing and dressing sit on the same object and go with it, so their pointers aren't
    // used after this either.
    washing->GetGameObject().Destroy();
    host.RunFrames(2);
    EXPECT_FALSE(kept.Active()) << "freed, not left holding its pooled object";
}

// Each tray variant has its own hairdryer animations; a press reported with no variant uses the second.
TEST_F(ToolsFixture, TheHairdryerPlaysTheSetOfThePressedVariant) {
    auto run = drying->PlayDrying(tool, bar);
    const std::pair<HandleItemZone, const char*> cases[] = {{HandleItemZone::Zone1, "Hairdryer1/Appear1"},
                                                            {HandleItemZone::Zone3, "Hairdryer3/Appear3"},
                                                            {HandleItemZone::None, "Hairdryer2/Appear2"}};
    for (const auto& [zone, name] : cases) {
        // Pressed directly, without a position, since the choice of animations depends on the
        // variant alone.
        tool.Press(zone);
        host.RunFrames(1);
        EXPECT_EQ(drying->hairdryer->skeletonAnimation->GetCurrent(0)->AnimationName(), name);
        Release();
        // Gives the hairdryer a second after the release before the next variant is pressed.
        host.RunFor(1.0);
    }
}
