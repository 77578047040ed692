/*
 * Keeps one current difficulty and reports it through events. Taps and the reset in OnEnable both
 * go through Select, so the stored value, the event and the button pictures change together.
 */
#include "MiniGames/LevelSelector/LevelSelectorView.h"

#include "MiniGames/LevelSelector/SelectLevelButton.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace app {

void LevelSelectorView::Awake() {
    for (SelectLevelButton* button : levelButtons) {
        buttonClicks_.push_back(button->OnClicked.Subscribe([this, button] { Select(*button); }));
    }
    if (playButton) playClick_ = playButton->OnClicked.Subscribe([this] { Play(); });
}

void LevelSelectorView::OnEnable() {
    // Set before the button check, so Play still has Easy to report when there are no buttons.
    selectedDifficulty_ = LevelDifficultyType::Easy;
    if (levelButtons.empty()) {
        engine::Log::Error("{} has no difficulty buttons", Name());
        return;
    }
    Select(*levelButtons.front());
}

void LevelSelectorView::OnDestroy() { playClick_.Reset(); }

void LevelSelectorView::Show() { GetGameObject().SetActive(true); }

void LevelSelectorView::Hide() { GetGameObject().SetActive(false); }

void LevelSelectorView::Select(SelectLevelButton& button) {
    selectedDifficulty_ = button.Difficulty();
    // Listeners run after the value is stored but before the buttons change their pictures.
    OnLevelSelected.Raise(*selectedDifficulty_);
    for (SelectLevelButton* b : levelButtons) b->SetActiveState(b == &button);
}

void LevelSelectorView::Play() {
    if (selectedDifficulty_) OnPlayClicked.Raise(*selectedDifficulty_);
}

}  // namespace app
