/*
 * Checks a difficulty selector through the reports it sends out and the pictures its buttons show.
 * The fixture builds the view hidden, fills in its buttons and subscribes to both of its events,
 * writing each one into a list of strings. Tests then show, hide, tap or destroy the view and
 * compare that list. Taps go straight to a button's pointer handlers, followed by enough frames
 * for the next tap to count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "MiniGames/LevelSelector/SelectLevelButton.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "app/Fakes/FakeAudio.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// A selector with Easy, Medium and Hard buttons and a play button, built hidden, with every report it
// makes written down as "selected <level>" or "play <level>".
struct LevelSelectorViewTest : ::testing::Test {
    // Declared first, so it is built before the scene and container below and destroyed after
    // them.
    engine::TestHost host;
    engine::DiContainer container;
    app::testing::FakeAudio audio;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Selector");
    engine::Sprite on{engine::Texture::Create("on", 4, 4)};
    engine::Sprite off{engine::Texture::Create("off", 4, 4)};
    LevelSelectorView* view = nullptr;
    UIButton* play = nullptr;
    std::vector<std::string> reports;
    engine::Subscription selected, played;

    LevelSelectorViewTest() {
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        audio.Service();
        // Lasts to the end of the constructor, so it covers every component added below.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& root = scene.CreateObject("LevelSelector");
        // Switched off before any component is added, so the fields can be filled in before the
        // view is first shown.
        root.SetActive(false);
        view = &root.AddComponent<LevelSelectorView>();
        // The order of the values fixes the button indices: 0 is Easy, 1 is Medium and 2 is Hard.
        for (LevelDifficultyType level : AllValues<LevelDifficultyType>()) {
            auto& o = root.CreateChild(std::string(ToString(level)));
            auto& button = o.AddComponent<SelectLevelButton>();
            button.difficulty = level;
            button.active = on;
            button.inActive = off;
            button.image = &o.AddComponent<engine::Image>();
            view->levelButtons.push_back(&button);
        }
        play = &root.CreateChild("Play").AddComponent<UIButton>();
        view->playButton = play;
        // Subscribed before the first showing, because that showing already reports a selection.
        selected = view->OnLevelSelected.Subscribe(
            [this](LevelDifficultyType l) { reports.push_back("selected " + std::string(ToString(l))); });
        played = view->OnPlayClicked.Subscribe(
            [this](LevelDifficultyType l) { reports.push_back("play " + std::string(ToString(l))); });
    }

    void Tap(UIButton& button) {
        engine::PointerEventData d;
        button.OnPointerDown(d);
        button.OnPointerUp(d);
        // Waits one frame more than the disabler's delay, so that a tap is not still held back by
        // the one before it.
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
    }
    SelectLevelButton& Button(int i) { return *view->levelButtons[static_cast<size_t>(i)]; }
    // Which buttons show the active picture.
    std::vector<bool> Shown() {
        // One flag for each button in index order, so {false, true, false} means that only Medium
        // is shown as selected.
        std::vector<bool> out;
        for (auto* b : view->levelButtons) out.push_back(b->image->GetSprite() == on);
        return out;
    }
};

}  // namespace

// Every showing selects the first button and reports it before any tap; a tap selects and reports its
// level (again when it is selected already), and play reports the selection.
TEST_F(LevelSelectorViewTest, ShowingSelectsTheFirstAndTapsSelectAndPlay) {
    view->Play();
    EXPECT_TRUE(reports.empty()) << "nothing is selected before the first showing";

    view->Show();
    EXPECT_EQ(reports, std::vector<std::string>{"selected Easy"});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    Tap(Button(1));
    // Tapping the level already selected must report again, hence the second "selected Medium" in
    // the list.
    Tap(Button(1));
    Tap(*play);
    EXPECT_EQ(reports, (std::vector<std::string>{"selected Easy", "selected Medium", "selected Medium", "play Medium"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));

    reports.clear();
    view->Hide();
    EXPECT_EQ(view->SelectedDifficulty(), LevelDifficultyType::Medium) << "the choice survives hiding";
    // Showing again drops the surviving Medium and goes back to the first button, so the play tap
    // that follows reports Easy.
    view->Show();
    Tap(*play);
    EXPECT_EQ(reports, (std::vector<std::string>{"selected Easy", "play Easy"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

// Once the view is gone its play button no longer reports through it.
TEST_F(LevelSelectorViewTest, ADestroyedViewLetsGoOfThePlayButton) {
    UIButton* standalone = nullptr;
    {
        // The constructor's scope has ended by now, so a component added here needs a scope of its
        // own.
        engine::SceneManager::ConstructionScope scope(&container);
        standalone = &scene.CreateObject("Play").AddComponent<UIButton>();
    }
    // This button lies outside the view's root, so it survives the view's destruction and its
    // handlers can still be counted.
    view->playButton = standalone;
    view->Show();
    reports.clear();
    view->GetGameObject().Destroy();
    // Gives the destruction a frame to take effect before the handlers are counted.
    host.RunFrames(1);
    EXPECT_EQ(standalone->OnClicked.HandlerCount(), 0u);
}
