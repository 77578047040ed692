#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "MiniGames/Forms/Shape.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/MissingElement/MissingElementMiniGameLifeCycle.h"
#include "MiniGames/MissingElement/MissingElementScene.h"
#include "MiniGames/MissingElement/MissingElementsContainer.h"
#include "MiniGames/MissingElement/PictureSlots.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "MiniGames/MissingElement/SelectGameView.h"
#include "MiniGames/MissingElement/ShapeSlot.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;

namespace {

const std::string Scene = "MissingElementMiniGame";

// The missing-element game as the child plays it: shapes waiting on the panel are dragged with the finger.
class MissingElementScenario : public MapScenario {
protected:
    engine::InputScript child{host};

    void Open() {
        ASSERT_TRUE(StartGame(MiniGameNames::MissingElement));
        auto& scenes = engine::SceneManager::Current();
        view = scenes.FindObjectOfType<SelectGameView>(true);
        panel = scenes.FindObjectOfType<RightPanelFitter>(true);
        mover = scenes.FindObjectOfType<ShapesMover>(true);
        game = &scenes.GetScene(Scene)->Container()->Resolve<MissingElementMiniGameLifeCycle>();
        ASSERT_TRUE(view && panel && mover);
        host.RunFor(0.5);
    }

    // Picture, then difficulty, then the play button, as a child chooses.
    void Choose(PictureType picture, LevelDifficultyType difficulty) {
        child.TapObject(MissingElementScene::PictureButtonName(picture));
        host.RunFor(SelectGameView::SwitchDelay + 0.1);
        child.TapObject(MissingElementScene::DifficultyButtonName(difficulty));
        child.TapObject(MissingElementScene::PlayButtonName);
        ASSERT_FALSE(view->GetGameObject().ActiveInHierarchy());
    }

    std::vector<Shape*> Waiting() const {
        std::vector<Shape*> shapes;
        for (auto* anchor : panel->anchors) {
            for (auto* c : anchor->GetTransform().Children()) {
                auto* shape = c->GetGameObject().GetComponent<Shape>();
                if (shape && !c->GetGameObject().IsDestroying()) shapes.push_back(shape);
            }
        }
        return shapes;
    }

    bool WaitForFreeMover(double seconds = 5.0) {
        return host.RunUntil([&] { return !mover->Block() && !Waiting().empty(); }, seconds);
    }

    static engine::Vector3 ReleasePointFor(const engine::Vector3& shapeAt) { return shapeAt - DragAndDropService::FingerOffset; }

    ShapeSlot& SlotOf(const Shape& shape) {
        ShapeSlot* slot = game->CurrentPicture()->GetCorrectSlot(shape, game->CurrentLevelIndex());
        EXPECT_TRUE(slot) << ToString(shape.Type());
        return *slot;
    }

    void DropAt(Shape& shape, engine::Vector3 where) {
        child.DragWorld(shape.GetTransform().Position(), ReleasePointFor(where));
    }

    // Drags every waiting shape onto its outline until the picture is complete.
    void CompletePicture() {
        int picture = game->CompletedTypesCount();
        while (game->CompletedTypesCount() == picture && game->CurrentPicture()) {
            if (!WaitForFreeMover()) return;
            Shape& shape = *Waiting().front();
            DropAt(shape, SlotOf(shape).anchor->GetTransform().Position());
            // Landed with more to go, or the picture is complete and the next one has come.
            ASSERT_TRUE(host.RunUntil([&] { return !mover->Block() || game->CompletedTypesCount() != picture; }, 5.0));
        }
    }

    SelectGameView* view = nullptr;
    RightPanelFitter* panel = nullptr;
    ShapesMover* mover = nullptr;
    MissingElementMiniGameLifeCycle* game = nullptr;
};

}  // namespace

// The child chooses the beach at the medium level and completes three pictures: one drop away from any
// outline is refused and flies back, the next one (another shape, let go in the middle of the picture) is
// accepted and flies into its own outline; the reward is tapped away.
TEST_F(MissingElementScenario, CompleteThreePicturesWithOneWrongDrop) {
    GiveFiveWatch giveFive(application);
    Open();
    Choose(PictureType::Beach, LevelDifficultyType::Medium);
    ASSERT_EQ(game->TypesOrder().size(), 3u);
    EXPECT_EQ(game->TypesOrder().front(), PictureType::Beach);
    EXPECT_NE(game->TypesOrder()[1], game->TypesOrder()[2]);
    EXPECT_EQ(game->CurrentLevelIndex(), 1);
    EXPECT_TRUE(engine::SceneManager::Current().FindObjectOfType<BackToLevelsButton>()) << "the back button is offered";

    ASSERT_TRUE(WaitForFreeMover());
    ASSERT_EQ(Waiting().size(), 3u);
    Shape& first = *Waiting().front();
    engine::Vector3 home = first.GetTransform().Position();
    DropAt(first, {-2.0f, 0.6f, 0.0f});
    EXPECT_TRUE(mover->Block()) << "a refused drop keeps the other shapes still";
    host.RunFor(1.2);
    EXPECT_TRUE(mover->Block());
    ASSERT_TRUE(WaitForFreeMover(1.0));
    EXPECT_NEAR(first.GetTransform().Position().x, home.x, 1e-3f);
    EXPECT_TRUE(game->NextDropForced());

    Shape& second = *Waiting().back();
    ShapeSlot& secondSlot = SlotOf(second);
    DropAt(second, {-2.0f, 0.6f, 0.0f});
    ASSERT_TRUE(host.RunUntil([&] { return game->CurrentPicture()->FilledCount == 1; }, 3.0));
    EXPECT_EQ(second.GetTransform().Parent(), &secondSlot.anchor->GetTransform()) << "it went to its own outline";
    EXPECT_FALSE(game->NextDropForced());

    for (int picture = 0; picture < 3; ++picture) {
        SCOPED_TRACE(picture);
        CompletePicture();
    }
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 5.0));
    ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::MissingElement));
    EXPECT_TRUE(ReportedDone(*fakes.events, "MissingElement"));
}

// Two taps on the back button while an accepted shape flies end that game: nothing of it lands later, the
// shapes not offered yet are gone, and the next game's panel and its first refusal are as new.
TEST_F(MissingElementScenario, BackDuringADropLeavesTheNextGameClean) {
    Open();
    Choose(PictureType::Garden, LevelDifficultyType::Hard);
    ASSERT_TRUE(WaitForFreeMover());
    // A refused drop arms the forced acceptance; the back button must disarm it.
    Shape& refused = *Waiting().front();
    DropAt(refused, {-2.0f, 0.6f, 0.0f});
    ASSERT_TRUE(WaitForFreeMover());
    Shape& shape = *Waiting().front();
    DropAt(shape, SlotOf(shape).anchor->GetTransform().Position());
    ASSERT_TRUE(mover->Block());
    child.TapObject("BackToLevelsButton");
    child.TapObject("BackToLevelsButton");
    EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
    host.RunFor(3.0);
    EXPECT_TRUE(Waiting().empty()) << "no shape of the old game is left on the panel";
    EXPECT_FALSE(mover->Block());
    EXPECT_FALSE(game->NextDropForced());
    auto* container = engine::SceneManager::Current().FindObjectOfType<MissingElementsContainer>(true);
    EXPECT_FALSE(container->HasNext()) << "the old game's queued shapes are gone";

    Choose(PictureType::Forest, LevelDifficultyType::Easy);
    ASSERT_TRUE(WaitForFreeMover());
    EXPECT_EQ(Waiting().size(), 2u);
    EXPECT_EQ(game->CurrentPicture()->FilledCount, 0);
    Shape& next = *Waiting().front();
    DropAt(next, {-2.0f, 0.6f, 0.0f});
    host.RunFor(2.0);
    EXPECT_EQ(game->CurrentPicture()->FilledCount, 0) << "the new game's first wrong drop is refused";
}

// The back button at each wait of a refused drop (the pause before the flight back, the flight back) ends
// that drop: the next game neither starts blocked nor with its first wrong drop forced.
TEST_F(MissingElementScenario, BackDuringARefusedDropLeavesTheNextGameClean) {
    Open();
    for (double wait : {0.1, 0.3 + 0.5}) {
        SCOPED_TRACE(wait);
        Choose(PictureType::Animals, LevelDifficultyType::Easy);
        ASSERT_TRUE(WaitForFreeMover());
        Shape& shape = *Waiting().front();
        DropAt(shape, {-2.0f, 0.6f, 0.0f});
        host.RunFor(wait);
        ASSERT_TRUE(mover->Block()) << "the refusal is under way";
        child.TapObject("BackToLevelsButton");
        child.TapObject("BackToLevelsButton");
        ASSERT_TRUE(view->GetGameObject().ActiveInHierarchy());
        host.RunFor(2.0);
        EXPECT_FALSE(mover->Block());
        EXPECT_FALSE(game->NextDropForced());
        EXPECT_TRUE(Waiting().empty());
    }
    Choose(PictureType::Beach, LevelDifficultyType::Easy);
    ASSERT_TRUE(WaitForFreeMover());
    Shape& next = *Waiting().front();
    DropAt(next, {-2.0f, 0.6f, 0.0f});
    host.RunFor(2.0);
    EXPECT_EQ(game->CurrentPicture()->FilledCount, 0) << "the new game's first wrong drop is refused";
}

// A forced acceptance for a shape the picture has no outline for is a refusal that keeps the next drop
// forced, instead of sending the shape nowhere.
TEST_F(MissingElementScenario, AForcedDropWithoutAnOutlineIsRefusedAndStaysForced) {
    Open();
    Choose(PictureType::Bath, LevelDifficultyType::Easy);
    ASSERT_TRUE(WaitForFreeMover());
    Shape& refused = *Waiting().front();
    DropAt(refused, {-2.0f, 0.6f, 0.0f});
    ASSERT_TRUE(WaitForFreeMover());
    ASSERT_TRUE(game->NextDropForced());

    // A stray shape of a type the bath has no outline for, on a free panel place.
    auto* factory = engine::SceneManager::Current().FindObjectOfType<ShapesFactory>(true);
    ShapeTemplate stray{ShapeType::Apple, [](engine::GameObject& parent) -> Shape& {
                            auto& o = parent.CreateChild("StrayShape");
                            o.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.8f, 1.8f});
                            auto& s = o.AddComponent<Shape>();
                            s.type = ShapeType::Apple;
                            return s;
                        }};
    Shape& foreign = factory->Create(stray);
    ASSERT_TRUE(panel->PlaceShape(foreign.GetTransform()));
    host.RunFrames(1);
    engine::Vector3 home = foreign.GetTransform().Position();
    DropAt(foreign, {-2.0f, 0.6f, 0.0f});
    ASSERT_TRUE(WaitForFreeMover());
    EXPECT_NEAR(foreign.GetTransform().Position().y, home.y, 1e-3f) << "it flew back to the panel";
    EXPECT_TRUE(game->NextDropForced());
    EXPECT_EQ(game->CurrentPicture()->FilledCount, 0);
}

// The choice: a second picture tap during the switch is ignored, and the preview starts the game at the
// first difficulty when no difficulty was tapped.
TEST_F(MissingElementScenario, ThePreviewStartsTheFirstDifficulty) {
    Open();
    child.TapObject(MissingElementScene::PictureButtonName(PictureType::Flowers));
    child.TapObject(MissingElementScene::PictureButtonName(PictureType::Animals));
    EXPECT_EQ(view->CurrentPicture(), PictureType::Flowers);
    host.RunFor(SelectGameView::SwitchDelay + 0.1);
    child.TapObject(MissingElementScene::PreviewName);
    EXPECT_EQ(game->TypesOrder().front(), PictureType::Flowers);
    EXPECT_EQ(game->CurrentLevelIndex(), 0);
}

// The scene as the child first sees it (the pictures to choose from) and in play, written to the build
// folder.
TEST_F(MissingElementScenario, ScreenshotsOfTheChoiceAndOfAPicture) {
    Open();
    auto backend = engine::RenderBackend::CreateSoftware(960, 540);
    engine::RenderSystem& render = engine::RenderSystem::Current();
    render.SetBackend(backend.get());
    host.RunFrames(1);
    engine::SurfacePtr choice = backend->ReadPixels();
    EXPECT_EQ(IMG_SavePNG(choice.get(), (std::string(BERRYLAND_BUILD_DIR) + "/scene-" + Scene + ".png").c_str()), 0);
    Choose(PictureType::Forest, LevelDifficultyType::Hard);
    ASSERT_TRUE(WaitForFreeMover());
    host.RunFrames(1);
    engine::SurfacePtr play = backend->ReadPixels();
    render.SetBackend(nullptr);
    EXPECT_EQ(IMG_SavePNG(play.get(), (std::string(BERRYLAND_BUILD_DIR) + "/scene-" + Scene + "-play.png").c_str()), 0);
}
