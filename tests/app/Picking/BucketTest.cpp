#include <gtest/gtest.h>

#include "app/Picking/PickingFixture.h"

using namespace app;
using namespace app::testing;

namespace {

struct BucketTest : ::testing::Test, PickingFixture {
    RecordingBar& Bar() { return *scene.FindObjectOfType<RecordingBar>(); }
};

}  // namespace

// The bucket zone reports the item every frame it stays inside, the lift of the finger reports it once
// more, and a second bucket request during the flight comes too: it is counted exactly once.
TEST_F(BucketTest, AnItemIsCountedOnceHoweverOftenItIsDropped) {
    auto& berry = AddItem("Berry", {0.0f, 2.0f, 0.0f});
    auto subs = Wire();
    int dropped = 0;
    auto count = mover->OnDropped.Subscribe([&](PickedItem&) { ++dropped; });

    berry.Press();
    EXPECT_TRUE(berry.IsClicked());
    EXPECT_EQ(drag.Attached(), &berry.GetTransform());
    // The finger drags it into the zone (the item sits up-left of the fingertip) and rests there.
    pointer.Set(TouchPhase::Moved, 65.0f, -360.0f);
    host.RunFrames(3);
    EXPECT_EQ(drag.Attached(), nullptr) << "the zone takes the item off the finger";
    pointer.Set(TouchPhase::Ended, 65.0f, -360.0f);
    host.RunFrames(1);
    bucket->PutItemInside(berry).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return !putted.empty(); }, 5.0));
    host.RunFor(1.0);

    EXPECT_GE(dropped, 2);
    EXPECT_EQ(putted, std::vector<int>{1});
    EXPECT_EQ(Bar().counts, std::vector<int>{1});
    EXPECT_EQ(bucket->ItemsCount(), 1);
    EXPECT_NEAR(berry.GetTransform().Position().y, -3.0f, 1e-4) << "it ends at the last waypoint";
}

// There is no miss: lifting the finger anywhere, or the app losing focus, sends the item to the bucket.
TEST_F(BucketTest, LiftingTheFingerAnywhereOrLosingFocusSendsTheItemIn) {
    auto& first = AddItem("First", {-3.0f, 2.0f, 0.0f});
    auto& second = AddItem("Second", {3.0f, 2.0f, 0.0f});
    auto subs = Wire();

    first.Press();
    pointer.Set(TouchPhase::Moved, 700.0f, 300.0f);
    host.RunFrames(2);
    pointer.Set(TouchPhase::Ended, 700.0f, 300.0f);
    host.RunFrames(1);
    pointer.Clear();
    second.Press();
    host.RunFrames(1);
    device.FocusChanged(false);
    ASSERT_TRUE(host.RunUntil([&] { return putted.size() == 2; }, 5.0));
    EXPECT_EQ(putted, (std::vector<int>{1, 2}));
    EXPECT_TRUE(bucket->Holds(first));
    EXPECT_TRUE(bucket->Holds(second));
}

// A press on an item that is blocked or already pressed does nothing and plays nothing.
TEST_F(BucketTest, BlockedOrPressedItemsIgnorePresses) {
    auto& item = AddItem("Item", {0.0f, 2.0f, 0.0f});
    int clicks = 0;
    auto sub = item.OnClick.Subscribe([&](PickedItem&) { ++clicks; });
    item.SetBlock(true);
    item.Press();
    item.SetBlock(false);
    item.Press();
    item.Press();
    host.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Plays("take_berry"), 1);
}

// Two items landing while the bar is still busy with the first hand it the same count, yet OnItemPutted
// still counts up one by one.
TEST_F(BucketTest, OverlappingLandingsShareTheBarCountButCountUpInOrder) {
    Bar().busySeconds = 0.5;
    auto& a = AddItem("A", {0.0f, -1.0f, 0.0f});
    auto& b = AddItem("B", {0.0f, -1.0f, 0.0f});
    bucket->PutItemInside(a).Forget();
    bucket->PutItemInside(b).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return putted.size() == 2; }, 5.0));
    EXPECT_EQ(Bar().counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(putted, (std::vector<int>{1, 2}));
}

// Clear resets the count but keeps the taken items taken; a stage change frees them at once.
TEST_F(BucketTest, ClearKeepsTakenItemsAndAStageChangeFreesThem) {
    auto& a = AddItem("A", {0.0f, -3.0f, 0.0f});
    bucket->PutItemInside(a).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return putted.size() == 1; }, 5.0));
    bucket->Clear();
    EXPECT_EQ(bucket->ItemsCount(), 0);
    bucket->PutItemInside(a).Forget();
    host.RunFor(0.5);
    EXPECT_EQ(putted.size(), 1u) << "still listed after Clear";

    bucket->ChangeBucketItemsSprite({}).Forget();
    EXPECT_FALSE(bucket->Holds(a));
    bucket->PutItemInside(a).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return putted.size() == 2; }, 5.0));
    EXPECT_EQ(putted.back(), 1);
}

// An item put in uncounted lands and shows like the others, but counts for nothing.
TEST_F(BucketTest, AnUncountedItemLandsWithoutCounting) {
    auto& shown = AddItem("Shown", {0.0f, -3.0f, 0.0f});
    auto& picked = AddItem("Picked", {0.0f, -3.0f, 0.0f});
    bucket->PutItemInside(picked).Forget();
    bucket->PutItemInside(shown, false).Forget();
    host.RunFor(1.0);
    EXPECT_EQ(putted, std::vector<int>{1});
    EXPECT_EQ(Bar().counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(bucket->ItemsCount(), 1);
}

// Flights go leg by leg at 6 units per second over the planar distance.
TEST_F(BucketTest, TheFlightTakesDistanceOverSpeed) {
    auto& item = AddItem("Far", {0.0f, 5.0f, 0.0f});
    auto flight = mover->MoveItem(item);  // 6 units to the first waypoint, 2 more to the second
    host.RunFor(0.9);
    EXPECT_FALSE(flight.IsCompleted());
    EXPECT_NEAR(item.GetTransform().Position().y, 5.0f - 6.0f * 0.9f, 0.15f);
    host.RunFor(0.5);
    EXPECT_TRUE(flight.IsCompleted());
}

// The stage's fade-in makes an item pickable only at its end, and a fade-out still running when the item is
// shown again no longer switches it off.
TEST_F(BucketTest, ShowOutlivesAPendingHideAndUnblocksAtItsEnd) {
    auto& item = AddItem("Item", {0.0f, 2.0f, 0.0f});
    item.Press();
    item.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    item.Hide().Forget();
    host.RunFor(0.5);
    item.Show({}).Forget();
    EXPECT_NEAR(item.GetTransform().Position().y, 2.0f, 1e-4) << "back on its place";
    host.RunFor(1.0);
    EXPECT_TRUE(item.GetGameObject().ActiveSelf()) << "the old fade-out did not hide it";
    EXPECT_TRUE(item.IsClicked()) << "not pickable during the fade-in";
    host.RunFor(0.6);
    EXPECT_FALSE(item.IsClicked());
    EXPECT_NEAR(item.spriteRenderer->GetColor().a, 1.0f, 1e-4);
}
