#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Records every pointer event it gets as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The trace is borrowed from the fixture and has to outlive this component.
    explicit Recorder(Trace* trace) : trace_(trace) {}
    void OnPointerDown(const PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("beginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("endDrag", d); }
    // Data of the latest event of whichever kind. After a full tap that is the click, so tests
    // read it once the gesture is over.
    PointerEventData last;

private:
    // Copies the event data, so the fields stay readable after the callback has returned.
    void Note(const char* what, const PointerEventData& d) {
        trace_->push_back(Name() + "." + what);
        last = d;
    }
    Trace* trace_;
};

// Reacts to presses only, like a button that acts on the way down.
class PressOnly : public Component, public IPointerDownHandler {
public:
    // Only the down handler is implemented, so a whole tap leaves a single entry in the trace.
    explicit PressOnly(Trace* trace) : trace_(trace) {}
    void OnPointerDown(const PointerEventData&) override { trace_->push_back(Name() + ".pressOnly"); }

private:
    Trace* trace_;
};

// A world "collider": a box around its object, found by the fake provider below.
class BoxShape : public Component {
public:
    explicit BoxShape(Vector2 size) : size_(size) {}
    // Uses x and y of the position alone; z, scale and rotation don't change the box. Size 2 at x
    // 0.5 covers -0.5 to 1.5.
    bool Contains(Vector2 world) const {
        return Rect::FromCenter(GetTransform().Position().XY(), size_).Contains(world);
    }

private:
    Vector2 size_;
};

// Appends hits in whatever order the scene search gives them. Nothing is sorted here, so the
// ranking seen in the tests comes from the event system.
class FakeColliders : public IWorldHitProvider {
public:
    void OverlapPointAll(Vector2 world, std::vector<GameObject*>& hits) override {
        for (auto* scene : SceneManager::Current().LoadedScenes()) {
            for (auto* s : scene->FindObjectsOfType<BoxShape>()) {
                if (s->IsActiveAndEnabled() && s->Contains(world)) hits.push_back(&s->GetGameObject());
            }
        }
    }
};

// Members are built in declaration order and destroyed in reverse: the host exists before the
// scene, event system and script that follow it, and the trace outlives everything that writes to
// it.
struct EventSystemTest : ::testing::Test {
    Trace trace;
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Test");
    EventSystem& events = EventSystem::Current();
    InputScript script{host};
    FakeColliders colliders;
    GameObject* canvas = nullptr;
    std::shared_ptr<Texture> white = Texture::Create("white", 10, 10);

    EventSystemTest() {
        scene.CreateObject("camera").AddComponent<Camera>();
        canvas = &scene.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        events.AddHitProvider(colliders);
    }
    // The event system holds on to a provider that is a member of this fixture. The destructor
    // body runs before members go away, so both are still alive when the link is cut.
    ~EventSystemTest() override { events.RemoveHitProvider(colliders); }

    // Position is local to the parent, and a null parent means the fixture's canvas. The order of
    // calls matters: a later sibling is drawn, and hit, above an earlier one.
    Image& Button(const char* name, Vector3 pos, Vector2 size, GameObject* parent = nullptr) {
        GameObject& o = (parent ? parent : canvas)->CreateChild(name);
        o.GetTransform().SetLocalPosition(pos);
        auto& image = o.AddComponent<Image>();
        image.SetSize(size);
        o.AddComponent<Recorder>(&trace);
        return image;
    }
    // The hit box is 2 by 2 whatever the sprite's size. Without a sprite there is no renderer to
    // carry the order, so that argument is ignored.
    GameObject& WorldThing(const char* name, Vector3 pos, int order, bool withSprite = true) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(pos);
        o.AddComponent<BoxShape>(Vector2{2, 2});
        if (withSprite) o.AddComponent<SpriteRenderer>(Sprite(white)).SetSortingOrder(order);
        o.AddComponent<Recorder>(&trace);
        return o;
    }
};

}  // namespace

TEST_F(EventSystemTest, ThePressGoesToTheTopmostHitOnly) {
    Button("under", {0, 0, 0}, {4, 4});
    Button("over", {1, 0, 0}, {4, 4});  // later sibling: drawn on top
    WorldThing("worldBelowUI", {0, 0, 0}, 50);
    // x 0.5 lies in all three: "under" spans -2 to 2, "over" -1 to 3 and the world box -1 to 1.
    // Sorting order 50 doesn't lift a world object above the canvas.
    script.TapWorld({0.5f, 0, 0});
    EXPECT_EQ(trace, (Trace{"over.down", "over.up", "over.click"}));

    trace.clear();
    script.TapWorld({-1.5f, 0, 0});  // only "under" covers this point among the UI
    EXPECT_EQ(trace, (Trace{"under.down", "under.up", "under.click"}));
}

TEST_F(EventSystemTest, WorldHitsRankByTheirRenderersThenByZ) {
    WorldThing("low", {0, 0, 0}, 0);
    WorldThing("high", {0.5f, 0, 0}, 3);
    // It has the lowest z of the three, so ranking by z alone would not leave it last.
    WorldThing("bare", {0, 0.5f, -5}, 0, false);  // draws nothing: under those that draw
    script.PressWorld({0.2f, 0.2f, 0});
    script.Release();
    EXPECT_EQ(trace, (Trace{"high.down", "high.up", "high.click"}));

    // The query takes screen pixels and reports every hit, not just the winner. World hits carry
    // no graphic, and their world point has been converted back from the screen, hence the
    // tolerance.
    auto hits = events.RaycastAll(InputScript::WorldToScreen({0.2f, 0.2f, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->Name(), "high");
    EXPECT_EQ(hits[1].object->Name(), "low");
    EXPECT_EQ(hits[2].object->Name(), "bare");
    EXPECT_EQ(hits[0].graphic, nullptr);
    EXPECT_NEAR(hits[0].world.x, 0.2f, 1e-3f);
}

TEST_F(EventSystemTest, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    Button("a", {-3, 0, 0}, {2, 2});
    Button("b", {3, 0, 0}, {2, 2});
    // The six-unit move below would otherwise start a drag and change the trace.
    events.SetDragThreshold(1e6f);  // no drag, only capture
    script.PressWorld({-3, 0, 0});
    script.MoveTo(InputScript::WorldToScreen({3, 0, 0}));
    script.Release();
    EXPECT_EQ(trace, (Trace{"a.down", "a.up"})) << "no click on either when released over another";

    trace.clear();
    script.PressWorld({-3, 0, 0});
    script.MoveTo(InputScript::WorldToScreen({3, 0, 0}));
    // Wandering off and coming back still clicks: -3.2 is inside "a", which spans -4 to -2. Only
    // the place of the release counts.
    script.MoveTo(InputScript::WorldToScreen({-3.2f, 0, 0}));
    script.Release();
    EXPECT_EQ(trace, (Trace{"a.down", "a.up", "a.click"}));
    auto* rec = scene.Find("canvas/a")->GetComponent<Recorder>();
    EXPECT_EQ(rec->last.pressTarget.Get(), scene.Find("canvas/a"));
    // The press position stays where the pointer went down, while the current position follows it
    // to the release.
    EXPECT_NEAR(rec->last.pressWorldPosition.x, -3, 1e-3f);
    EXPECT_NEAR(rec->last.worldPosition.x, -3.2f, 1e-3f);
}

TEST_F(EventSystemTest, AFullScreenBackdropBlocksEverythingUnderIt) {
    Button("button", {0, 0, 0}, {2, 2});
    // Stands at x 3, clear of the button's edge at 1, so each tap below tries one kind of target.
    WorldThing("piece", {3, 0, 0}, 100);
    GameObject& views = scene.CreateObject("views");
    auto& viewCanvas = views.AddComponent<Canvas>();
    // The sorting layer places this canvas in front of the fixture's canvas.
    viewCanvas.SetSortingLayer("Views");
    GameObject& backdrop = views.CreateChild("backdrop");
    auto& blur = backdrop.AddComponent<Image>();
    blur.SetSize({100, 100});
    blur.SetColor(Color(0, 0, 0, 0.5f));

    script.TapWorld({0, 0, 0});
    script.TapWorld({3, 0, 0});
    EXPECT_TRUE(trace.empty());
    // Being selected shows that the backdrop took the press. It has no handler, so an empty trace
    // alone could also mean that nothing was hit.
    EXPECT_EQ(events.Selected(), &backdrop);

    blur.SetRaycastTarget(false);  // a picture that lets presses through
    script.TapWorld({0, 0, 0});
    script.TapWorld({3, 0, 0});
    EXPECT_EQ(trace, (Trace{"button.down", "button.up", "button.click", "piece.down", "piece.up", "piece.click"}));
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndEndOnRelease) {
    Button("card", {0, 0, 0}, {2, 2});
    Vector2 start = InputScript::WorldToScreen({0, 0, 0});
    script.Press(start);
    script.MoveTo(start + Vector2{5, 0});  // under the 10-pixel threshold
    // Crossing the threshold sends beginDrag and the first drag in the same move; the 5-pixel move
    // before it sent nothing.
    script.MoveTo(start + Vector2{30, 0});
    script.MoveTo(start + Vector2{60, 10});
    auto* rec = scene.Find("canvas/card")->GetComponent<Recorder>();
    // Measured from the previous move, not from the press: (60, 10) minus (30, 0).
    EXPECT_EQ(rec->last.delta, (Vector2{30, 10}));
    EXPECT_TRUE(rec->last.dragging);
    // Releasing where the last move ended adds no further drag. The up comes before endDrag, and a
    // drag ends without a click.
    script.Release(start + Vector2{60, 10});
    EXPECT_EQ(trace, (Trace{"card.down", "card.beginDrag", "card.drag", "card.drag", "card.up", "card.endDrag"}));
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheHierarchyAndPressOnlyHandlersWork) {
    GameObject& parent = canvas->CreateChild("group");
    parent.AddComponent<PressOnly>(&trace);
    auto& icon = parent.CreateChild("icon").AddComponent<Image>();  // no handler of its own
    icon.SetSize({2, 2});
    // The hit lands on the icon, and the search for a handler then climbs to the group, whose name
    // appears in the trace.
    script.TapWorld({0, 0, 0});
    EXPECT_EQ(trace, Trace{"group.pressOnly"});

    trace.clear();
    parent.GetComponent<PressOnly>()->SetEnabled(false);
    script.TapWorld({0, 0, 0});
    EXPECT_TRUE(trace.empty()) << "a disabled handler gets nothing";
}

TEST_F(EventSystemTest, SyntheticPressesAndPerCanvasRaycasts) {
    Button("play", {0, 0, 0}, {2, 2});
    GameObject* play = scene.Find("canvas/play");
    PointerEventData data;
    // Calls the handler directly with default data, without any hit test, and returns the object
    // that handled it.
    EXPECT_EQ(EventSystem::SendPointerDown(*play, data), play);
    EXPECT_EQ(trace, Trace{"play.down"});

    auto hits = events.RaycastUI(InputScript::WorldToScreen({0, 0, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic->GetCanvas(), canvas->GetComponent<Canvas>());
    // The button spans -1 to 1, so 0.9 is over it and 1.1 is just past its edge.
    EXPECT_TRUE(events.IsPointerOverUI(InputScript::WorldToScreen({0.9f, 0.9f, 0})));
    EXPECT_FALSE(events.IsPointerOverUI(InputScript::WorldToScreen({1.1f, 0, 0})));
}

TEST_F(EventSystemTest, ACanceledPressReleasesWithoutAClickAndDestroyedTargetsAreSkipped) {
    Button("a", {0, 0, 0}, {2, 2});
    script.PressWorld({0, 0, 0});
    // The pointer is still over "a", so only the cancel explains the missing click.
    script.Cancel();
    EXPECT_EQ(trace, (Trace{"a.down", "a.up"}));

    trace.clear();
    script.PressWorld({0, 0, 0});
    scene.Find("canvas/a")->Destroy();
    // The frame lets the destruction finish before the release, which then has no object left to
    // notify.
    host.RunFrames(1);
    script.Release();
    EXPECT_EQ(trace, Trace{"a.down"});
}

TEST_F(EventSystemTest, NamedObjectsCanBeTappedAndDragged) {
    WorldThing("berry", {2, 1, 0}, 0);
    script.TapObject("berry");
    script.DragObject("berry", {4, 1, 0});
    // There is one drag entry per move that DragObject makes, so changing its number of steps
    // changes this list.
    EXPECT_EQ(trace, (Trace{"berry.down", "berry.up", "berry.click", "berry.down", "berry.beginDrag", "berry.drag",
                            "berry.drag", "berry.drag", "berry.drag", "berry.drag", "berry.drag", "berry.drag",
                            "berry.drag", "berry.up", "berry.endDrag"}));
    EXPECT_THROW(script.TapObject("nobody"), std::runtime_error);
}

TEST_F(EventSystemTest, AButtonShrunkToNothingTakesNoPress) {
    Button("under", {0, 0, 0}, {4, 4});
    auto& hidden = Button("shrunk", {3, 0, 0}, {2, 2});
    // A zero scale has no inverse, so a point can't be brought into the button's local space by
    // undoing it.
    hidden.GetTransform().SetLocalScale({0, 0, 1});
    // Where the shrunk button's rectangle would lie around the world's origin, and where it was.
    script.TapWorld({0.5f, 0, 0});
    // x 3 is beyond the edge of "under" at 2, so the expected entries all come from the first tap.
    script.TapWorld({3, 0, 0});
    EXPECT_EQ(trace, (Trace{"under.down", "under.up", "under.click"}));
}
