/*
 * Drives the drag service through a fake pointer, camera and device, and checks how an item
 * follows the touch and how a drag ends. A typical test attaches a transform, sets a pointer phase
 * and runs a frame, because the loop started by Initialize looks at the pointer once the frames
 * run. Drops can be seen in two ways: through the callback given to Attach, and through OnDropped,
 * which the fixture records by object name. The two don't always agree, and several tests pin down
 * where they part.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// The service is declared after the fakes it is built from, and the subscription after both the
// service and the list it writes to, so each is ready before it is used.
struct DragFixture : ::testing::Test {
    engine::TestHost host;
    FakeDevice device;
    FakePointerInput pointer;
    FakeCameras cameras;
    DragAndDropService drag{device, pointer, cameras};
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Game");
    engine::GameObject& item = scene.CreateObject("item");
    engine::GameObject& other = scene.CreateObject("other");
    std::vector<std::string> dropped;
    engine::Subscription onDropped =
        drag.OnDropped.Subscribe([this](engine::Transform& t) { dropped.push_back(t.GetGameObject().Name()); });

    DragFixture() {
        // The depth of 5 shows whether a drag keeps the item's own z, and (1, 1) differs from the
        // drag positions the tests expect, so an item that never moved is easy to tell.
        item.GetTransform().SetPosition({1.0f, 1.0f, 5.0f});
        drag.Initialize();
    }
    // The destructor body runs before the members are destroyed, so the loop is ended while the
    // host and the fakes still exist.
    ~DragFixture() override { drag.Dispose(); }

    engine::Vector3 ItemAt() const { return item.GetTransform().Position(); }
};

void ExpectNear(engine::Vector3 got, engine::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

}  // namespace

TEST_F(DragFixture, ItemFollowsTheTouchAndTheCallbackSeesTheReleasePoint) {
    engine::Vector3 atDrop{};
    drag.Attach(item.GetTransform(), [&] { atDrop = ItemAt(); });
    pointer.Set(TouchPhase::Moved, 300, 200);
    host.RunFrames(1);
    // The fake camera turns 100 pixels into one world unit: the touch at (300, 200) is (3, 2), and
    // the offset brings the item to (2.35, 2.6).
    ExpectNear(ItemAt(), {3.0f - 0.65f, 2.0f + 0.6f, 5.0f});  // offset up-left, own z kept
    pointer.Set(TouchPhase::Ended, 500, 100);
    host.RunFrames(1);
    // The item is moved to the release point before the callback runs, so atDrop is (4.35, 1.6)
    // and not the position of the frame before.
    ExpectNear(atDrop, {5.0f - 0.65f, 1.0f + 0.6f, 5.0f});
    EXPECT_EQ(dropped, (std::vector<std::string>{"item"}));
    EXPECT_EQ(drag.Attached(), nullptr);
}

TEST_F(DragFixture, WithoutACameraAtAttachThereIsNoOffset) {
    // The offset is settled at Attach. Bringing the camera back before the first move lets the
    // touch be converted, but the offset stays zero for this drag.
    cameras.hasMain = false;
    drag.Attach(item.GetTransform());
    cameras.hasMain = true;
    pointer.Set(TouchPhase::Moved, 300, 200);
    host.RunFrames(1);
    ExpectNear(ItemAt(), {3.0f, 2.0f, 5.0f});
}

TEST_F(DragFixture, LostOrCancelledTouchLeavesTheItemWhereItWas) {
    drag.Attach(item.GetTransform());
    pointer.Set(TouchPhase::Moved, 300, 200);
    host.RunFrames(1);
    engine::Vector3 last = ItemAt();
    // A vanished touch is not a drop: the item stays attached through these frames, which is why
    // the cancel below can still report it.
    pointer.Clear();
    host.RunFrames(3);
    ExpectNear(ItemAt(), last);
    EXPECT_TRUE(dropped.empty());
    // The cancel carries the point (0, 0), which must be ignored; following it would pull the item
    // towards the origin.
    pointer.Set(TouchPhase::Canceled, 0, 0);
    host.RunFrames(1);
    ExpectNear(ItemAt(), last);
    EXPECT_EQ(dropped, (std::vector<std::string>{"item"}));
}

TEST_F(DragFixture, LosingFocusDropsTheItemWhereItIs) {
    bool called = false;
    drag.Attach(item.GetTransform(), [&] { called = true; });
    // Only losing focus ends the drag. No frame is run here, so the drop happens inside the event
    // itself.
    device.FocusChanged.Raise(true);
    EXPECT_FALSE(called);
    device.FocusChanged.Raise(false);
    EXPECT_TRUE(called);
    EXPECT_EQ(dropped, (std::vector<std::string>{"item"}));
    ExpectNear(ItemAt(), {1.0f, 1.0f, 5.0f});
}

TEST_F(DragFixture, DetachOfAnotherObjectChangesNothing) {
    drag.Attach(item.GetTransform());
    drag.Detach(other.GetTransform());
    EXPECT_EQ(drag.Attached(), &item.GetTransform());
    drag.Detach(item.GetTransform());
    EXPECT_EQ(drag.Attached(), nullptr);
}

TEST_F(DragFixture, CallbackThatAttachesAnotherObjectDropsThatOne) {
    // OnDropped comes after the callback and names whatever is attached by then. The callback has
    // replaced item with other, so other is reported, item is not, and nothing stays attached.
    drag.Attach(item.GetTransform(), [&] { drag.Attach(other.GetTransform()); });
    pointer.Set(TouchPhase::Ended, 100, 100);
    host.RunFrames(1);
    EXPECT_EQ(dropped, (std::vector<std::string>{"other"}));
    EXPECT_EQ(drag.Attached(), nullptr);
}

TEST_F(DragFixture, ADestroyedItemIsIgnored) {
    drag.Attach(item.GetTransform());
    item.Destroy();
    // This frame lets the loop meet the destroyed item before the release arrives.
    host.RunFrames(1);
    pointer.Set(TouchPhase::Ended, 100, 100);
    host.RunFrames(1);
    EXPECT_TRUE(dropped.empty());
}

TEST_F(DragFixture, AFailingCallbackLetsTheItemGoAndLaterDragsStillWork) {
    // The exception is caught and logged, and it skips OnDropped for this item, so the final list
    // holds only the later drag of other.
    drag.Attach(item.GetTransform(), [] { throw std::runtime_error("game broke"); });
    pointer.Set(TouchPhase::Ended, 100, 100);
    host.RunFrames(1);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "An error occurred: game broke"));
    EXPECT_EQ(drag.Attached(), nullptr);
    drag.Attach(other.GetTransform());
    pointer.Set(TouchPhase::Ended, 200, 200);
    host.RunFrames(1);
    EXPECT_EQ(dropped, (std::vector<std::string>{"other"}));
}

TEST_F(DragFixture, DisposeEndsTheLoopWithItsWarningAndQuitDisposes) {
    // A quit request disposes the service just as Dispose does. Attaching afterwards is allowed,
    // but no loop is left to move the item, so it stays at (1, 1, 5).
    device.QuitRequested.Raise();
    host.RunFrames(1);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Warning, "Task was canceled."));
    drag.Attach(item.GetTransform());
    pointer.Set(TouchPhase::Moved, 300, 200);
    host.RunFrames(1);
    ExpectNear(ItemAt(), {1.0f, 1.0f, 5.0f});
    drag.Dispose();  // a second dispose finds nothing to cancel
    EXPECT_EQ(host.Logs().CountContaining("Task was canceled."), 1u);
}
