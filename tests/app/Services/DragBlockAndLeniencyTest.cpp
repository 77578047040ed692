/*
 * Checks the block that lets one drag run at a time on top of the drag service, and the rule that
 * forgives a wrong drop after a refused one. The drag tests start with TryDrag, finish with a
 * release or with something that makes a drop impossible, and then ask whether the mover is free
 * again. The leniency test needs no scene and feeds a sequence of right and wrong drops to Judge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "UI/Drag/DragBlock.h"
#include "UI/Drag/DropLeniency.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

struct DragBlockTest : ::testing::Test {
    engine::TestHost host;
    FakeDevice device;
    FakePointerInput pointer;
    FakeCameras cameras;
    DragAndDropService drag{device, pointer, cameras};
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Game");
    engine::Transform& first = scene.CreateObject("first").GetTransform();
    engine::Transform& second = scene.CreateObject("second").GetTransform();
    // Held by pointer so that a test can destroy the mover while its drag is still running in the
    // service.
    std::unique_ptr<DragBlock> mover = std::make_unique<DragBlock>(drag);
    int drops = 0;

    DragBlockTest() { drag.Initialize(); }
    ~DragBlockTest() override { drag.Dispose(); }

    // Clearing the pointer after the frame matters: an Ended phase left in place would drop the
    // next item as soon as it was attached.
    void Release() {
        pointer.Set(TouchPhase::Ended, 100, 100);
        host.RunFrames(1);
        pointer.Clear();
    }
};

}  // namespace

TEST_F(DragBlockTest, OneDragAtATimeAndTheDropFreesTheMoverBeforeItsHandlerRuns) {
    pointer.Set(TouchPhase::Moved, 100, 100);
    // Starts as true so that the later check for false also proves that the handler ran.
    bool blockedInHandler = true;
    ASSERT_TRUE(mover->TryDrag(first, [&] {
        ++drops;
        blockedInHandler = mover->IsBlocked();
        mover->Block();  // the life cycle's handling of the drop
    }));
    EXPECT_TRUE(mover->IsBlocked());
    // Adding 100 would make a wrongly accepted second drag show up in the count, which must be
    // exactly 1.
    EXPECT_FALSE(mover->TryDrag(second, [&] { drops += 100; })) << "a second finger's drag does nothing";
    EXPECT_EQ(drag.Attached(), &first);

    Release();
    EXPECT_EQ(drops, 1);
    // The mover frees itself before calling the handler, so a Block made inside the handler holds
    // afterwards. In the opposite order, the drop would wipe that block out.
    EXPECT_FALSE(blockedInHandler);
    EXPECT_TRUE(mover->IsBlocked()) << "blocked again until the drop is handled";
    EXPECT_FALSE(mover->TryDrag(second, nullptr));
    mover->Unblock();
    EXPECT_TRUE(mover->TryDrag(second, nullptr));
}

TEST_F(DragBlockTest, ADragThatCanNoLongerDropDoesNotKeepTheMoverBlocked) {
    // The dragged item goes away (its level cleared) before the finger lifts.
    pointer.Set(TouchPhase::Moved, 100, 100);
    ASSERT_TRUE(mover->TryDrag(first, [&] { ++drops; }));
    first.GetGameObject().Destroy();
    host.RunFrames(1);
    EXPECT_FALSE(mover->IsBlocked());
    // The two handlers add different amounts: a total of 10 means that only the second ran, while
    // 11 would mean the destroyed item's handler ran too.
    EXPECT_TRUE(mover->TryDrag(second, [&] { drops += 10; }));
    Release();
    EXPECT_EQ(drops, 10);

    // Another mover takes the drag service over.
    DragBlock other(drag);
    pointer.Set(TouchPhase::Moved, 100, 100);
    ASSERT_TRUE(mover->TryDrag(second, [&] { ++drops; }));
    auto& third = scene.CreateObject("third").GetTransform();
    ASSERT_TRUE(other.TryDrag(third, nullptr));
    // Checked without running a frame: the mover is free as soon as the service holds another
    // item.
    EXPECT_FALSE(mover->IsBlocked());
}

TEST_F(DragBlockTest, ADropAfterTheMoverHasGoneIsIgnored) {
    pointer.Set(TouchPhase::Moved, 100, 100);
    ASSERT_TRUE(mover->TryDrag(first, [&] { ++drops; }));
    // The service still has the drag and its callback at this point, so the release must not reach
    // the handler through the destroyed mover.
    mover.reset();
    Release();
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(drag.Attached(), nullptr) << "the service still lets the item go";
}

// A refusal arms one forced acceptance, and using it or making a right drop disarms it. In the
// second case the first wrong drop is refused, the second forced, and the third refused again
// because the allowance was spent.
TEST(DropLeniency, AfterOneWrongDropTheNextIsAccepted) {
    using V = DropLeniency::Verdict;
    struct Case {
        const char* name;
        std::vector<bool> drops;  // true: where it belongs
        std::vector<V> verdicts;
    };
    const Case cases[] = {
        {"right drops are accepted", {true, true}, {V::Accepted, V::Accepted}},
        {"wrong, then anything", {false, false, false, true}, {V::Refused, V::Forced, V::Refused, V::Accepted}},
        {"a right drop re-arms the refusal", {false, true, false}, {V::Refused, V::Accepted, V::Refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropLeniency leniency;
        for (size_t i = 0; i < c.drops.size(); ++i) EXPECT_EQ(leniency.Judge(c.drops[i]), c.verdicts[i]) << i;
    }

    // A forced drop that had nowhere to go keeps the next one forced; Reset forgets the refusal.
    DropLeniency leniency;
    leniency.Judge(false);
    ASSERT_EQ(leniency.Judge(false), V::Forced);
    // The allowance was spent by the forced verdict just before; this gives it back, so the next
    // wrong drop is forced and not refused.
    leniency.KeepForced();
    EXPECT_TRUE(leniency.NextIsForced());
    EXPECT_EQ(leniency.Judge(false), V::Forced);
    // With the allowance spent again, this wrong drop is refused and arms the next one. Without
    // the Reset below, the last Judge would return Forced.
    leniency.Judge(false);
    leniency.Reset();
    EXPECT_EQ(leniency.Judge(false), V::Refused);
}
