#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "RecordedEvents.h"
#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/FormsScene.h"
#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// A child who drags the waiting shapes into their grooves through the touch input, once first dropping one
// on a groove of another shape.
class SortingChild {
public:
    explicit SortingChild(engine::TestHost& host) : host_(host), input_(host) {}

    template <typename T>
    static T* Find() {
        return engine::SceneManager::Current().FindObjectOfType<T>();
    }

    // The shapes waiting on their places and free to take.
    static std::vector<Shape*> Waiting() {
        std::vector<Shape*> shapes;
        auto* fitter = Find<ShapesFitter>();
        auto* mover = Find<ShapesMover>();
        if (!fitter || !mover || mover->Block()) return shapes;
        for (auto* anchor : fitter->anchors) {
            for (auto* child : anchor->GetTransform().Children()) {
                auto* shape = child->GetGameObject().GetComponent<Shape>();
                if (shape && !shape->Block() && !shape->CurrentTween().IsActive()) shapes.push_back(shape);
            }
        }
        return shapes;
    }

    // Where to lift the finger so the shape lands on the groove.
    static engine::Vector3 ReleasePointOn(Groove& groove) {
        return groove.ShapeAnchor().GetTransform().Position() - DragAndDropService::FingerOffset;
    }

    void DropOn(Shape& shape, Groove& groove) { input_.DragObject(shape.Name(), ReleasePointOn(groove)); }

    // Returns how many shapes went in.
    int Sort(int count, bool oneWrongDrop) {
        int placed = 0;
        bool wrongDone = !oneWrongDrop;
        for (int tries = 0; placed < count && tries < 3 * count; ++tries) {
            std::vector<Shape*> waiting;
            if (!host_.RunUntil([&] { return !(waiting = Waiting()).empty(); }, 20.0)) break;
            Shape& shape = *waiting.front();
            auto* basket = Find<Basket>();
            Groove* own = basket->GrooveOf(shape.Type());
            if (!wrongDone) {
                Groove* other = basket->grooves.front() == own ? basket->grooves.back() : basket->grooves.front();
                std::string otherTrigger = "Wrong" + std::string(ToString(other->GetShapeType()));
                engine::Vector3 start = shape.GetTransform().Position();
                DropOn(shape, *other);
                EXPECT_EQ(basket->animator->LastTrigger(), otherTrigger) << "the groove it lay on";
                EXPECT_TRUE(shape.Block()) << "flies back";
                host_.RunFor(1.1);
                EXPECT_LT((shape.GetTransform().Position() - start).Length(), 0.01f) << "back where it was";
                wrongDone = true;
                continue;
            }
            int before = basket->CountShapesInside();
            DropOn(shape, *own);
            host_.RunUntil([&] { return basket->CountShapesInside() > before; }, 2.0);
            if (basket->CountShapesInside() > before) {
                ++placed;
            } else {
                ADD_FAILURE() << shape.Name() << " was not taken";
            }
        }
        return placed;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

}  // namespace

// From the map, both shape sorter entries are played to their reward by dragging each shape into its
// groove, with one wrong drop each that is sent back with a haptic tap; the tutorial runs with the first
// entry only, and each game goes back to the map.
TEST_F(MapScenario, SortEveryShapeOfBothShapeSortersThroughTheTouchInput) {
    GiveFiveWatch giveFive(application);
    SortingChild child(host);

    size_t rewards = 0;
    for (MiniGameNames game : {MiniGameNames::Forms, MiniGameNames::Forms2}) {
        SCOPED_TRACE(std::string(ToString(game)));
        std::string scene = SceneOf(game);
        fakes.haptics->calls.clear();
        ASSERT_TRUE(StartGame(game));

        EXPECT_EQ(child.Sort(6, true), 6);
        EXPECT_EQ(fakes.haptics->calls, std::vector<std::string>{"Medium"});
        ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == rewards + 1; }, 10.0));
        ++rewards;
        EXPECT_EQ(giveFive.shown.back(), game);
        EXPECT_TRUE(SortingChild::Find<ShapesMover>()->Block()) << "no drag after the last shape";

        ASSERT_TRUE(LeaveThroughTheReward(game));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_EQ(fakes.preferences->GetString("Forms_Learning_IsPlayed"), "true");
        EXPECT_TRUE(ReportedDone(*fakes.events, ToString(game)));
    }
}

// Leaving the shape sorter while a refused shape flies back, or while a shape is held by the finger, ends
// the scene's waits quietly and lets the shape go: nothing runs on the objects that went with it.
TEST_F(MapScenario, LeavingTheShapeSorterMidMoveIsQuiet) {
    SortingChild child(host);
    fakes.preferences->SetString("Forms_Learning_IsPlayed", "true");
    auto& drag = application.Resolve<DragAndDropService>();
    for (bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "held" : "flying back");
        ASSERT_TRUE(StartGame(MiniGameNames::Forms));
        std::vector<Shape*> waiting;
        ASSERT_TRUE(host.RunUntil([&] { return !(waiting = SortingChild::Waiting()).empty(); }, 10.0));
        Shape& shape = *waiting.front();
        engine::InputScript input(host);
        if (holding) {
            input.PressObject(shape.Name());
            input.MoveTo(engine::InputScript::WorldToScreen({0.0f, 0.0f, 0.0f}));
            ASSERT_NE(drag.Attached(), nullptr);
        } else {
            auto* basket = SortingChild::Find<Basket>();
            Groove* other = basket->GrooveOf(shape.Type()) == basket->grooves.front() ? basket->grooves.back()
                                                                                        : basket->grooves.front();
            child.DropOn(shape, *other);
            host.RunFor(0.4);
            ASSERT_TRUE(shape.Block()) << "on its way back";
        }
        size_t errors = host.Logs().Count(engine::LogLevel::Error);
        // As the pause view's map button does: the loop ends, then the map.
    application.Resolve<MiniGameLoopActivity>().ActiveGameLoop(false);
    machine.ChangeState(ApplicationState::MainMenu).Forget();
        ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded("FormsMiniGame"); }, 10.0));
        if (holding) input.Release();
        host.RunFor(3.0);
        EXPECT_EQ(drag.Attached(), nullptr);
        EXPECT_EQ(host.Logs().Count(engine::LogLevel::Error), errors);
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    }
}
