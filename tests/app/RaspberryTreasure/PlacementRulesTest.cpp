#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

using namespace app;
using namespace app::testing;

namespace {

std::string Carried(const Obstacle& o) {
    std::string out;
    auto add = [&](bool on, const char* what) {
        if (!on) return;
        if (!out.empty()) out += ' ';
        out += what;
    };
    add(o.CurrentGift()->GetGameObject().ActiveSelf(), "gift");
    add(o.CurrentSecondGift()->GetGameObject().ActiveSelf(), "second");
    add(o.CurrentRoadGift()->GetGameObject().ActiveSelf(), "road");
    add(o.CurrentRocket()->GetGameObject().ActiveSelf(), "rocket");
    return out.empty() ? "nothing" : out;
}

struct Placement : RunnerFixture {
    ObstaclesFactory& factory = MakeFactory();

    Placement() {
        bar.Init(true);
        factory.Setup();
        Settle();
    }
    void Fill(int count) {
        while (bar.FilledCount() < count) bar.FillIconWithoutGift();
    }
    std::string Next() {
        Obstacle& o = factory.Create();
        factory.Destroy(o);
        return Carried(o);
    }
};

}  // namespace

// The rocket comes on the first obstacle once the bar holds the stage's drawn number of filled icons, once
// per stage; each stage's first obstacle carries one gift.
TEST(ObstaclePlacement, RocketComesOnceAtTheStagesThresholdAfterTheFirstGift) {
    struct Step {
        int filled;
        const char* carried;
    };
    const Step steps[] = {{3, "gift"}, {2, "gift"}, {3, "rocket"}, {4, "gift"}, {9, "gift"}};
    Placement p;
    p.random.script = {3};  // the threshold drawn at SetStage
    p.factory.SetStage(0);
    // Every later gift draw succeeds.
    for (int i = 0; i < 10; ++i) p.random.script.push_back(0.0);
    for (const auto& s : steps) {
        p.bar.Clear(0);
        p.Fill(s.filled);
        std::string carried = p.Next();
        EXPECT_EQ(carried.substr(0, carried.find(' ')), s.carried) << "with " << s.filled << " filled";
    }
    EXPECT_EQ(p.factory.BoosterSpawnNumber(), 3);

    p.random.script = {2};
    p.factory.SetStage(1);
    EXPECT_EQ(p.Next(), "gift") << "a new stage starts with one gift";
    EXPECT_EQ(p.Next().substr(0, 6), "rocket") << "and draws its rocket anew";
}

// The threshold is drawn from 2 to 5, both ends included.
TEST(ObstaclePlacement, RocketThresholdIsTwoToFiveInclusive) {
    Placement p;
    p.random.script.clear();
    int seen[7] = {};
    for (int i = 0; i < 400; ++i) {
        p.factory.SetStage(i % 3);
        ++seen[p.factory.BoosterSpawnNumber()];
    }
    EXPECT_EQ(seen[0] + seen[1] + seen[6], 0);
    for (int n = 2; n <= 5; ++n) EXPECT_GT(seen[n], 0) << n;
}

// The gift's chance is 0.9 with fewer than half the icons empty, else 0.7, a miss is always followed by a
// gift without a draw, and every third gift brings a second one.
TEST(ObstaclePlacement, GiftChanceMissesAndSecondGifts) {
    struct Case {
        int filled;
        double draw;
        const char* carried;
    };
    // After the stage's first gift and its rocket; 9 icons.
    const Case cases[] = {
        {5, 0.69, "gift"},     // 4 empty: 0.7; gifts placed: 2
        {5, 0.75, "nothing"},  // a miss
        {5, 0.99, "gift second"},  // no draw after a miss (3rd gift: the second comes too)
        {6, 0.89, "gift"},     // 3 empty: 0.9
        {6, 0.91, "nothing"},
        {6, 0.99, "gift second"},  // no draw again; the 6th gift brings a second
    };
    Placement p;
    p.random.script = {2};
    p.factory.SetStage(0);
    p.Fill(2);
    ASSERT_EQ(p.Next(), "gift");
    ASSERT_EQ(p.Next(), "rocket");
    for (const auto& c : cases) {
        p.bar.Clear(0);
        p.Fill(c.filled);
        p.random.script = {c.draw};
        EXPECT_EQ(p.Next(), c.carried) << c.filled << " filled, draw " << c.draw;
    }
}

// During a boost four obstacles come bare and the fifth brings the road gift, which restarts the road
// gift's 7 s; after that the usual rules hold again, and no rocket comes in that stage.
TEST(ObstaclePlacement, BoostBringsFourBareObstaclesThenTheRoadGift) {
    Placement p;
    p.random.script = {2};
    p.factory.SetStage(0);
    ASSERT_EQ(p.Next(), "gift");
    p.host.RunFor(3.0);
    p.runner.SetIsBoost(true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.Next(), "nothing") << i;
    EXPECT_EQ(p.Next(), "road");
    EXPECT_FLOAT_EQ(p.factory.GiftSpawnTimer(), 0.0f);
    p.Fill(5);
    p.random.script = {0.0};
    EXPECT_EQ(p.Next(), "gift") << "the reward came: the usual rules, no rocket";
    p.runner.SetIsBoost(false);
    p.random.script = {0.0};
    EXPECT_EQ(p.Next(), "gift second");
    EXPECT_FALSE(p.factory.BoostSpawned());
}

// The road gift comes with the first obstacle 7 s after the last one.
TEST(ObstaclePlacement, RoadGiftAtMostEverySevenSeconds) {
    Placement p;
    p.random.script = {5};
    p.factory.SetStage(0);
    ASSERT_EQ(p.Next(), "gift");
    p.host.RunFor(6.5);
    p.random.script = {0.0};
    EXPECT_EQ(p.Next(), "gift");
    p.host.RunFor(0.6);
    p.random.script = {0.0};
    EXPECT_EQ(p.Next(), "gift second road");
    p.random.script = {0.0};
    EXPECT_EQ(p.Next(), "gift");
}

// A gift on its way to the bar stays with the bar when its obstacle is placed again.
TEST(ObstaclePlacement, ReusedObstacleLeavesAFlyingGiftAlone) {
    Placement p;
    p.random.script = {5};
    p.factory.SetStage(0);
    Obstacle& o = p.factory.Create();
    auto& gift = *o.CurrentGift();
    p.bar.AddGift(gift);
    p.host.RunFor(0.8);  // collected, detached, flying
    ASSERT_TRUE(gift.Collected());
    p.factory.Destroy(o);
    p.random.script = {0.99};
    p.factory.Create();
    EXPECT_TRUE(gift.GetGameObject().ActiveSelf()) << "the reuse hid the flying gift";
    EXPECT_EQ(gift.GetTransform().Parent(), nullptr) << "the reuse took the flying gift back";
    p.host.RunFor(1.0);
    EXPECT_FALSE(gift.GetGameObject().ActiveSelf()) << "the bar hides it once it arrived";
    EXPECT_EQ(p.bar.FilledCount(), 1);
}
