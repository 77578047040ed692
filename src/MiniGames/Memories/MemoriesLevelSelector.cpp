/*
 * Turns presses in the difficulty menu into an OnLevelSelected event that carries the level to
 * play. Awake connects the view and the separate play button; choosing a difficulty only changes
 * currentDifficulty_ and the visible preview, and RaiseLevel looks the level up when play is
 * pressed.
 */
#include "MiniGames/Memories/MemoriesLevelSelector.h"

#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "UI/Buttons/UIButton.h"
#include "engine/scene/GameObject.h"

namespace app {

MemoriesLevel* MemoriesLevelSelector::LevelOf(LevelDifficultyType difficulty) const {
    for (const auto& [d, level] : levels) {
        if (d == difficulty) return level;
    }
    return nullptr;
}

void MemoriesLevelSelector::Awake() {
    if (view) {
        subscriptions_.push_back(view->OnLevelSelected.Subscribe([this](LevelDifficultyType d) { SelectDifficulty(d); }));
        // The view sends the difficulty along with the press; it is stored first because
        // RaiseLevel reads only currentDifficulty_.
        subscriptions_.push_back(view->OnPlayClicked.Subscribe([this](LevelDifficultyType d) {
            currentDifficulty_ = d;
            RaiseLevel();
        }));
    }
    if (playButton) subscriptions_.push_back(playButton->OnClicked.Subscribe([this] { RaiseLevel(); }));
}

void MemoriesLevelSelector::OnDestroy() { subscriptions_.clear(); }

void MemoriesLevelSelector::SelectDifficulty(LevelDifficultyType difficulty) {
    currentDifficulty_ = difficulty;
    // Everything is switched off before the match is switched on, so a difficulty without an entry
    // leaves no preview visible.
    for (auto& [d, object] : levelViews) {
        if (object) object->SetActive(false);
    }
    for (auto& [d, object] : levelViews) {
        if (d == difficulty && object) object->SetActive(true);
    }
}

void MemoriesLevelSelector::RaiseLevel() {
    if (MemoriesLevel* level = LevelOf(currentDifficulty_)) OnLevelSelected.Raise(*level);
}

void MemoriesLevelSelector::Show() {
    GetGameObject().SetActive(true);
    if (view) view->Show();
}

void MemoriesLevelSelector::Hide() {
    if (view) view->Hide();
    GetGameObject().SetActive(false);
}

}  // namespace app
