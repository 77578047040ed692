/*
 * Checks the geometry, filtering and ordering of 2D physics queries. Each test places objects,
 * adds colliders and asks the shared physics world, or a collider itself, about points, rays and
 * bounds. No test here runs a frame, so the answers must reflect moves, layer changes and enabling
 * or disabling at once. Shape cases sit in a table that one test walks through; the other tests
 * cover bounds, order, masks, rays and colliders without area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace engine;

namespace {

struct QueryFixture : ::testing::Test {
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Queries");

    // Rotation is in degrees. The object has no parent, so its local scale is also its world
    // scale.
    GameObject& Place(const std::string& name, Vector3 position, float rotation = 0.0f, Vector3 scale = {1, 1, 1}) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetRotation(rotation);
        o.GetTransform().SetLocalScale(scale);
        return o;
    }
    // Keeps the order of the list, so comparing names also checks the sorting.
    std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
        std::vector<std::string> out;
        for (auto* c : list) out.push_back(c->Name());
        return out;
    }
};

// A 2 by 2 square without its upper right quarter, listed counter-clockwise. The inner corner at
// (1, 1) makes it concave.
const std::vector<Vector2> LShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// One shape, its placement and one query point. The collider is added through a function because
// the cases differ in collider type and constructor arguments.
struct ShapeCase {
    const char* what;
    std::function<void(GameObject&)> add;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 point;
    bool inside;
    Vector2 closest;  // equals point when inside
};

// Expected values follow from scale, then rotation, then position. The 2 by 1 box turned by 90
// degrees at (1, 1) covers x 0.5 to 1.5 and y 0 to 2, so (1, 2.5) is closest to (1, 2). Offset 1
// with scale (2, 3) gives a box centred on (2, 0) that covers x 1 to 3. A circle takes the larger
// scale: 0.5 * 3 = 1.5. With scale 2 and a 90 degree turn, its offset (1, 0) lands on (0, 2) with
// radius 1, so its top is at y 3. From (1.6, 1.5) the notch's floor is 0.5 away and its wall 0.6.
const ShapeCase Cases[] = {
    {"box rotated 90: inside", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{2, 1}); },
     {1, 1, 0}, 90, {1, 1, 1}, {1.0f, 1.9f}, true, {1.0f, 1.9f}},
    {"box rotated 90: edge counts", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{2, 1}); },
     {1, 1, 0}, 90, {1, 1, 1}, {0.5f, 1.0f}, true, {0.5f, 1.0f}},
    {"box rotated 90: beyond the long side", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{2, 1}); },
     {1, 1, 0}, 90, {1, 1, 1}, {1.0f, 2.5f}, false, {1.0f, 2.0f}},
    {"box scaled with offset", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{1, 0}); },
     {0, 0, 5}, 0, {2, 3, 1}, {2.9f, 1.4f}, true, {2.9f, 1.4f}},
    {"box mirrored by negative scale", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{1, 0}); },
     {0, 0, 0}, 0, {-1, 1, 1}, {-1.2f, 0.0f}, true, {-1.2f, 0.0f}},
    {"box mirrored: the unmirrored side is empty", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{1, 0}); },
     {0, 0, 0}, 0, {-1, 1, 1}, {1.0f, 0.0f}, false, {-0.5f, 0.0f}},
    {"box corner is closest", [](GameObject& o) { o.AddComponent<BoxCollider2D>(Vector2{2, 2}); },
     {0, 0, 0}, 0, {1, 1, 1}, {3.0f, 4.0f}, false, {1.0f, 1.0f}},
    {"circle stretched by the larger scale", [](GameObject& o) { o.AddComponent<CircleCollider2D>(0.5f); },
     {0, 0, 0}, 0, {1, 3, 1}, {1.4f, 0.0f}, true, {1.4f, 0.0f}},
    {"circle outside", [](GameObject& o) { o.AddComponent<CircleCollider2D>(0.5f, Vector2{1, 0}); },
     {0, 0, 0}, 90, {2, 2, 1}, {0.0f, 5.0f}, false, {0.0f, 3.0f}},
    {"concave polygon: arm", [](GameObject& o) { o.AddComponent<PolygonCollider2D>(LShape); },
     {0, 0, 0}, 0, {1, 1, 1}, {0.5f, 1.5f}, true, {0.5f, 1.5f}},
    {"concave polygon: the notch is outside", [](GameObject& o) { o.AddComponent<PolygonCollider2D>(LShape); },
     {0, 0, 0}, 0, {1, 1, 1}, {1.6f, 1.5f}, false, {1.6f, 1.0f}},
    {"concave polygon wound clockwise, moved",
     [](GameObject& o) { o.AddComponent<PolygonCollider2D>(std::vector<Vector2>(LShape.rbegin(), LShape.rend())); },
     {10, 0, 0}, 0, {1, 1, 1}, {11.5f, 1.6f}, false, {11.0f, 1.6f}},
    {"polygon rotated 180", [](GameObject& o) { o.AddComponent<PolygonCollider2D>(LShape); },
     {0, 0, 0}, 180, {1, 1, 1}, {-1.5f, -0.5f}, true, {-1.5f, -0.5f}},
};

TEST_F(QueryFixture, OverlapAndClosestPointAgainstEachShape) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = Place(c.what, c.position, c.rotation, c.scale);
        c.add(o);
        auto* collider = o.GetComponent<Collider2D>();
        EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
        // The world query has to agree with the collider's own test. A null result for an outside
        // point also shows that no earlier case is still taking part.
        EXPECT_EQ(Physics2D::Current().OverlapPoint(c.point) == collider, c.inside);
        Vector2 q = collider->ClosestPoint(c.point);
        EXPECT_NEAR(q.x, c.closest.x, 1e-4f);
        EXPECT_NEAR(q.y, c.closest.y, 1e-4f);
        // Many cases share the area around the origin, so each shape is switched off before the
        // next one is placed.
        o.SetActive(false);
        EXPECT_EQ(Physics2D::Current().OverlapPoint(c.point), nullptr);
    }
}

TEST_F(QueryFixture, BoundsFollowTheTransform) {
    GameObject& box = Place("box", {1, 1, 0}, 90);
    // The turn swaps the sides: the 2 by 1 box becomes 1 wide and 2 high, with its lower left
    // corner at (0.5, 0).
    Rect b = box.AddComponent<BoxCollider2D>(Vector2{2, 1}).Bounds();
    EXPECT_NEAR(b.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.width, 1.0f, 1e-5f);
    EXPECT_NEAR(b.height, 2.0f, 1e-5f);

    GameObject& parent = Place("parent", {2, 0, 0}, 0, {2, 2, 1});
    GameObject& child = parent.CreateChild("circle");
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The parent's scale applies to both offset and radius: the centre is at 2 + 2 * 1 = 4 and the
    // radius is 1, so x runs from 3 to 5 and y from -1 to 1.
    Rect c = child.AddComponent<CircleCollider2D>(0.5f).Bounds();
    EXPECT_EQ(c, Rect(3, -1, 2, 2));
    EXPECT_TRUE(c.Contains({4, 1}));  // edges included
}

TEST_F(QueryFixture, OverlapPointAllIsNearestFirstThenMostRecent) {
    Place("far", {0, 0, 5}).AddComponent<BoxCollider2D>(Vector2{4, 4});
    Place("near", {0, 0, -1}).AddComponent<CircleCollider2D>(1.0f);
    GameObject& older = Place("older", {0, 0, 0});
    auto& olderBox = older.AddComponent<BoxCollider2D>(Vector2{2, 2});
    Place("newer", {0, 0, 0}).AddComponent<BoxCollider2D>(Vector2{2, 2});
    // Has the lowest z of all but doesn't cover the point, so it must be missing rather than
    // first.
    Place("elsewhere", {10, 0, -9}).AddComponent<BoxCollider2D>();
    // Lower z counts as nearer. "newer" and "older" tie at z 0, and there the one that joined
    // later comes first.
    EXPECT_EQ(Names(Physics2D::Current().OverlapPointAll({0.5f, 0.5f})),
              (std::vector<std::string>{"near", "newer", "older", "far"}));
    EXPECT_EQ(Physics2D::Current().OverlapPoint({0.5f, 0.5f})->Name(), "near");

    // Re-enabling counts as starting to take part again.
    olderBox.SetEnabled(false);
    olderBox.SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::Current().OverlapPointAll({0.5f, 0.5f})),
              (std::vector<std::string>{"near", "older", "newer", "far"}));
}

TEST_F(QueryFixture, LayerMasksAndTagsComeFromTheObject) {
    GameObject& ui = Place("ui", {0, 0, 0});
    ui.SetLayer(5);
    ui.SetTag("UI");
    auto& uiBox = ui.AddComponent<BoxCollider2D>();
    Place("world", {0, 0, 1}).AddComponent<BoxCollider2D>();
    // The mask has one bit per layer: 1 << 5 selects layer 5 alone, and its complement selects all
    // the others.
    EXPECT_EQ(Names(Physics2D::Current().OverlapPointAll({0, 0}, 1 << 5)), (std::vector<std::string>{"ui"}));
    EXPECT_EQ(Names(Physics2D::Current().OverlapPointAll({0, 0}, ~(1 << 5))), (std::vector<std::string>{"world"}));
    EXPECT_TRUE(uiBox.CompareTag("UI"));
    EXPECT_EQ(uiBox.Layer(), 5);
    // The layer is read from the object at query time, so the old mask finds nothing straight
    // away.
    ui.SetLayer(0);
    EXPECT_TRUE(Physics2D::Current().OverlapPointAll({0, 0}, 1 << 5).empty());
}

TEST_F(QueryFixture, RaycastsHitNearestFirst) {
    Place("box", {5, 0, 0}).AddComponent<BoxCollider2D>(Vector2{2, 2});
    Place("circle", {10, 0, 0}).AddComponent<CircleCollider2D>(1.0f);
    GameObject& hidden = Place("hidden", {2, 0, 0});
    hidden.AddComponent<BoxCollider2D>();
    hidden.SetActive(false);
    auto& physics = Physics2D::Current();

    // The direction has length 2, yet distances come out in world units: the box's near face is at
    // 5 - 1 = 4 and the circle's at 10 - 1 = 9. The inactive object at x 2 is nearer but doesn't
    // count.
    auto hits = physics.RaycastAll({0, 0}, {2, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Name(), "box");
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 4.0f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider->Name(), "circle");
    EXPECT_NEAR(hits[1].distance, 9.0f, 1e-4f);

    // Three ways to miss: a range just short of the face at 4, a direction with nothing in it, and
    // a mask for a layer that no object here is on.
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 3.9f).has_value());
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}).has_value());
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 3).has_value());

    // A ray that starts inside a collider hits at once, with distance 0, its own origin as the
    // point and a normal that faces against the ray.
    auto inside = physics.Raycast({5, 0}, {0, 1});
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->distance, 0.0f);
    EXPECT_EQ(inside->point, Vector2(5, 0));
    EXPECT_NEAR(inside->normal.y, -1.0f, 1e-5f);

    auto slanted = physics.Raycast({10, 5}, {0, -1});
    ASSERT_TRUE(slanted.has_value());
    EXPECT_EQ(slanted->collider->Name(), "circle");
    // Straight down from y 5, the first contact is the top of the circle, at its radius of 1.
    EXPECT_NEAR(slanted->point.y, 1.0f, 1e-4f);
}

TEST_F(QueryFixture, DegenerateCollidersAreEmpty) {
    // Zero scale in x leaves the box with height but no width.
    GameObject& flat = Place("flat", {0, 0, 0}, 0, {0, 1, 1});
    auto& box = flat.AddComponent<BoxCollider2D>(Vector2{1, 1});
    Place("tiny", {1, 0, 0}).AddComponent<CircleCollider2D>(0.0f);
    // Three points on one line enclose no area. It runs from x 2 to 4, so the query at 2.5 lies
    // right on it.
    Place("line", {2, 0, 0}).AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(Physics2D::Current().OverlapPointAll({0, 0}).empty());
    EXPECT_TRUE(Physics2D::Current().OverlapPointAll({1, 0}).empty());
    EXPECT_TRUE(Physics2D::Current().OverlapPointAll({2.5f, 0}).empty());
    // An empty collider reports a zero rectangle, not a thin sliver around its position.
    EXPECT_EQ(box.Bounds(), Rect(0, 0, 0, 0));
    // Trigger detection is run directly, without waiting for a fixed step, and must find no pairs
    // among the empty colliders.
    Physics2D::Current().SimulateTriggers();
    EXPECT_EQ(Physics2D::Current().TouchingPairCount(), 0u);
}

}  // namespace
