#pragma once
#include <utility>
#include <vector>

#include "MiniGames/LevelDifficultyType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class LevelSelectorView;
class MemoriesLevel;
class UIButton;

// The memory game's difficulty choice: a chosen difficulty shows only its own object of `levelViews`; the
// view's play button, and the selector's own `playButton`, ask for the level of the difficulty chosen last
// (nothing for a difficulty without a level). The first entry of `levels` is the loop's level.
class MemoriesLevelSelector : public engine::Component {
public:
    LevelSelectorView* view = nullptr;
    std::vector<std::pair<LevelDifficultyType, MemoriesLevel*>> levels;
    std::vector<std::pair<LevelDifficultyType, engine::GameObject*>> levelViews;
    UIButton* playButton = nullptr;

    MemoriesLevel* FirstLevel() const { return levels.empty() ? nullptr : levels.front().second; }
    MemoriesLevel* LevelOf(LevelDifficultyType difficulty) const;
    LevelDifficultyType CurrentDifficulty() const { return currentDifficulty_; }

    void Show();
    void Hide();

    engine::Event<MemoriesLevel&> OnLevelSelected;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SelectDifficulty(LevelDifficultyType difficulty);
    void RaiseLevel();

    LevelDifficultyType currentDifficulty_ = LevelDifficultyType::Easy;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
