/*
 * Sets up a shape sorter whose components are constructed by hand, without a container, and drives
 * it with a scripted finger. The Make functions build the scene parts while the members are being
 * initialised, and StartGame then creates the life cycle over them, so a test can first spoil the
 * scene data. Drop plays a whole drag through the real drag service, and the helpers after
 * StartGame find shapes, grooves and sounds for the checks.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MiniGames/MiniGameFixture.h"
#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/FormsLearning.h"
#include "MiniGames/Forms/FormsMiniGameLifeCycle.h"
#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesContainer.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::testing {

// Finishes at once without showing anything. The co_return is what makes the body a coroutine, so
// the caller gets a task that completes.
class NoHand final : public IHelpHand {
public:
    engine::Task<> PlaySequence(HelpHandSequence, engine::CancellationToken) override { co_return; }
};

// A shape sorter on virtual time: a picture with a circle, a triangle and a square groove in a row, two
// waiting places, one shape of each kind, the real mover on the real drag service fed by a scripted finger
// (world = screen / 100), the tutorial already seen, and the life cycle over the framework fakes.
struct FormsFixture : ::testing::Test, MiniGameFixture {
    // Read in parallel with Types: the circle groove is at x -4, the triangle at 0, the square at
    // 4. Both arrays must keep the same length and order.
    static constexpr float GrooveX[3] = {-4.0f, 0.0f, 4.0f};
    static constexpr ShapeType Types[3] = {ShapeType::Circle, ShapeType::Triangle, ShapeType::Square};

    SeededRandomGenerator random{3};
    FakePointerInput pointer;
    FakeCameras cameras;
    DragAndDropService drag{device, pointer, cameras};
    engine::RecordingHaptics haptics;
    NoHand hand;
    // The order of these members matters, as each initialiser uses earlier ones: MakeContainer
    // takes factory and random, MakeMover takes drag, MakeLearning takes hand and basket. Moving
    // one above what it uses would hand over an object not yet constructed.
    Basket& basket = MakeBasket();
    ShapesFactory& factory = scene.CreateObject("ShapesFactory").AddComponent<ShapesFactory>();
    ShapesContainer& container = MakeContainer();
    ShapesFitter& fitter = MakeFitter();
    ShapesMover& mover = MakeMover();
    FormsLearning& learning = MakeLearning();
    std::unique_ptr<FormsMiniGameLifeCycle> game;

    FormsFixture() {
        store.SetString("Forms_Learning_IsPlayed", "true");
        // Paired with Dispose in the destructor, which runs while pointer and cameras are still
        // alive.
        drag.Initialize();
        factory.shapesParent = &scene.CreateObject("ShapesParent");
        // Far to the right of the grooves and the waiting places, so a shape still at this
        // parent's position is clear of both.
        factory.shapesParent->GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    }
    ~FormsFixture() override { drag.Dispose(); }

    Basket& MakeBasket() {
        auto& object = scene.CreateObject("Basket");
        auto& b = object.AddComponent<Basket>();
        b.Construct(sounds);
        b.animator = &object.AddComponent<TriggerAnimator>();
        for (int i = 0; i < 3; ++i) {
            auto& g = object.CreateChild("Groove");
            g.GetTransform().SetPosition({GrooveX[i], 2.0f, 0.0f});
            auto& groove = g.AddComponent<Groove>();
            groove.collider = &g.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.6f, 1.6f});
            groove.shapeType = Types[i];
            b.grooves.push_back(&groove);
        }
        return b;
    }

    ShapesContainer& MakeContainer() {
        auto& c = scene.CreateObject("ShapesContainer").AddComponent<ShapesContainer>();
        c.Construct(factory, random);
        for (ShapeType type : Types) {
            // The type is captured by value, since the callback outlives the loop variable, and is
            // set on the shape to agree with its template entry.
            c.templates.push_back({type, [type](engine::GameObject& parent) -> Shape& {
                                       auto& shape = parent.CreateChild(std::string(ToString(type))).AddComponent<Shape>();
                                       shape.type = type;
                                       return shape;
                                   }});
        }
        return c;
    }

    ShapesFitter& MakeFitter() {
        auto& f = scene.CreateObject("ShapesFitter").AddComponent<ShapesFitter>();
        // Two places for three templates: the third shape has to wait until a place is freed.
        for (float y : {-2.0f, -4.0f}) {
            auto& anchor = scene.CreateObject("Anchor");
            anchor.GetTransform().SetPosition({6.0f, y, 0.0f});
            f.anchors.push_back(&anchor);
        }
        return f;
    }

    ShapesMover& MakeMover() {
        auto& m = scene.CreateObject("ShapesMover").AddComponent<ShapesMover>();
        m.Construct(drag);
        return m;
    }

    FormsLearning& MakeLearning() {
        auto& l = scene.CreateObject("FormsLearning").AddComponent<FormsLearning>();
        l.Construct(saves, hand, basket);
        return l;
    }

    // May be called again within a test: the new life cycle is built first, then replaces the old
    // one.
    void StartGame() {
        game = std::make_unique<FormsMiniGameLifeCycle>(machine, giveFive, mover, factory, basket, container, fitter,
                                                        sounds, learning, loop, analytics, transition, haptics);
        game->Initialize();
        host.RunFrames(2);
    }

    // Reads the scene hierarchy, not the game's own records: the shapes parented to the waiting
    // places, in the order of the anchors. An empty place adds nothing, so indexes shift down when
    // the first place is free.
    std::vector<Shape*> Waiting() const {
        std::vector<Shape*> shapes;
        for (auto* anchor : fitter.anchors) {
            for (auto* child : anchor->GetTransform().Children()) shapes.push_back(child->GetGameObject().GetComponent<Shape>());
        }
        return shapes;
    }
    // Dereferences the basket's answer, so ask only for a type that has a groove; Star has none
    // here.
    Groove& GrooveOf(ShapeType type) const { return *basket.GrooveOf(type); }
    // A circle gets the square groove; a triangle or a square gets the circle groove.
    Groove& OtherGroove(ShapeType type) const { return GrooveOf(type == ShapeType::Circle ? ShapeType::Square : ShapeType::Circle); }

    // The child presses the shape, drags it and lets go so that it lands on `world`.
    void Drop(Shape& shape, engine::Vector2 world) {
        shape.OnPointerDown({});
        // Undoes the camera scale and the offset at which a shape is held from the finger. If the
        // x offset were 1, landing at x 4 would need the finger at world 3, so screen 300.
        engine::Vector2 screen{(world.x - DragAndDropService::FingerOffset.x) * 100.0f,
                               (world.y - DragAndDropService::FingerOffset.y) * 100.0f};
        // Move and release each get a frame of their own, so the drag service sees the shape reach
        // the target before the finger lifts. Clearing the pointer afterwards keeps the ended
        // touch out of later frames.
        pointer.Set(TouchPhase::Moved, screen.x, screen.y);
        host.RunFrames(1);
        pointer.Set(TouchPhase::Ended, screen.x, screen.y);
        host.RunFrames(1);
        pointer.Clear();
    }
    void DropOn(Shape& shape, Groove& groove) {
        engine::Vector3 p = groove.GetTransform().Position();
        Drop(shape, {p.x, p.y});
    }

    // Counts every play since the fixture was made, so a test interested in one action compares
    // with the count taken before it.
    size_t SoundCount(const std::string& name) const {
        size_t n = 0;
        for (const auto& p : sounds.played) n += p.name == name;
        return n;
    }
};

}  // namespace app::testing
