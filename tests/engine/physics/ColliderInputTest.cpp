/*
 * Presses and drags objects that carry real colliders, checking that the event system and the
 * physics world work together without a provider being registered. Each piece has a sprite for its
 * rank, two colliders to be hit and a handler component that writes to the shared trace. That
 * component also moves its object during a drag, so the drag test can check the final position as
 * well as the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Borrows the fixture's trace, which is declared first there and so is destroyed last.
    explicit Recorder(Trace* trace) : trace_(trace) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("beginDrag"); }
    // Follows the pointer, as a draggable piece does.
    void OnDrag(const PointerEventData& d) override {
        // Runs of drags collapse into one entry, so the expected trace doesn't depend on how many
        // moves a drag is made of. The empty check must come first, because back() on an empty
        // vector is undefined.
        if (trace_->empty() || trace_->back() != Name() + ".drag") Note("drag");
        // Puts the object's origin right at the pointer, with no offset kept from where it was
        // grabbed.
        GetTransform().SetPosition(d.worldPosition);
    }
    void OnEndDrag(const PointerEventData&) override { Note("endDrag"); }

private:
    void Note(const char* what) { trace_->push_back(Name() + "." + what); }
    Trace* trace_;
};

// Objects with colliders and no hit provider set up by the test: the event system finds them itself.
struct ColliderInputTest : ::testing::Test {
    Trace trace;
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Input");
    InputScript script{host};
    std::shared_ptr<Texture> white = Texture::Create("white", 100, 100);

    ColliderInputTest() { scene.CreateObject("camera").AddComponent<Camera>(); }

    // Both colliders are centred on the object and the circle fits inside the box, so the piece
    // takes presses within 0.5 of its centre along each axis.
    GameObject& Piece(const char* name, Vector3 position, int order) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<SpriteRenderer>(Sprite(white)).SetSortingOrder(order);
        o.AddComponent<BoxCollider2D>(Vector2{1, 1});
        o.AddComponent<CircleCollider2D>(0.5f);  // two colliders on one object: still one hit
        o.AddComponent<Recorder>(&trace);
        return o;
    }
};

}  // namespace

TEST_F(ColliderInputTest, APressOnACollidedObjectGoesToTheTopmostOne) {
    Piece("under", {0, 0, 0}, 0);
    Piece("over", {0.6f, 0, 0}, 1);
    // "under" spans -0.5 to 0.5 and "over" 0.1 to 1.1, so x 0.3 lies in both and the higher
    // sorting order wins.
    script.TapWorld({0.3f, 0, 0});
    EXPECT_EQ(trace, (Trace{"over.down", "over.up", "over.click"}));

    trace.clear();
    script.TapObject("under");  // its centre lies outside "over"
    EXPECT_EQ(trace, (Trace{"under.down", "under.up", "under.click"}));

    trace.clear();
    // Both have to go off, since the circle alone still covers x 0.3. The sprite stays on top,
    // which shows that drawing alone takes no press.
    SceneManager::Current().FindObject("over")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    SceneManager::Current().FindObject("over")->GetComponent<CircleCollider2D>()->SetEnabled(false);
    script.TapWorld({0.3f, 0, 0});
    EXPECT_EQ(trace, (Trace{"under.down", "under.up", "under.click"})) << "colliders that are off take no press";

    trace.clear();
    script.TapWorld({5, 3, 0});
    EXPECT_TRUE(trace.empty());
}

TEST_F(ColliderInputTest, ADragMovesThePressedObjectWhereverThePointerGoes) {
    GameObject& piece = Piece("piece", {-2, 0, 0}, 0);
    // The piece stays under the pointer all the way, yet no click follows the release because the
    // press became a drag.
    script.DragObject("piece", {3, 1, 0});
    EXPECT_EQ(trace, (Trace{"piece.down", "piece.beginDrag", "piece.drag", "piece.up", "piece.endDrag"}));
    // The tolerance leaves room for rounding between world and screen positions.
    EXPECT_NEAR(piece.GetTransform().Position().x, 3.0f, 0.02f);
    EXPECT_NEAR(piece.GetTransform().Position().y, 1.0f, 0.02f);
}
