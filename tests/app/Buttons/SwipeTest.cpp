/*
 * Feeds press and release pairs to HorizontalSwipeHandler and checks which of them raise a swipe
 * and which direction is stored. Every row gets its own host, scene and handler, so no direction
 * carries over from the row before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UI/Drag/HorizontalSwipeHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

TEST(HorizontalSwipeHandlerTest, ASwipeNeedsTimeAndHorizontalTravelAndPointsAgainstTheFinger) {
    struct Case {
        const char* name;
        engine::Vector2 from, to;
        double seconds;
        // Holds the swipes in full, so a gesture that raised the event twice would fail as well.
        std::vector<DragDirection> swipes;
        // Follows the gesture even when no swipe is raised: 200 px to the left still gives Right,
        // and no horizontal travel at all gives Left.
        DragDirection direction;
    };
    using D = DragDirection;
    const Case cases[] = {
        {"250 px to the left after 0.1 s", {900, 500}, {650, 500}, 0.1, {D::Right}, D::Right},
        {"250 px to the right", {650, 500}, {900, 500}, 0.1, {D::Left}, D::Left},
        {"within 0.03 s", {900, 500}, {650, 500}, 0.02, {}, D::Right},
        {"exactly 200 px is too short", {900, 500}, {700, 500}, 0.1, {}, D::Right},
        {"a long diagonal counts by its horizontal part", {900, 100}, {650, 900}, 0.1, {D::Right}, D::Right},
        {"a long vertical gesture does not", {900, 100}, {900, 900}, 0.1, {}, D::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestHost host;
        engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
        auto& swipe = scene.CreateObject("Swipe").AddComponent<HorizontalSwipeHandler>();
        std::vector<DragDirection> swipes;
        auto sub = swipe.OnSwipe.Subscribe([&](DragDirection d) { swipes.push_back(d); });
        engine::PointerEventData e;
        e.position = c.from;
        swipe.OnPointerDown(e);
        // Stops half a frame short of the row's time, so rounding at a frame boundary does not
        // decide the result.
        host.RunFor(c.seconds - engine::TestHost::FrameStep / 2);
        e.position = c.to;
        swipe.OnPointerUp(e);
        EXPECT_EQ(swipes, c.swipes);
        EXPECT_EQ(swipe.Direction(), c.direction);
    }
}
