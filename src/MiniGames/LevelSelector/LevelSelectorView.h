#pragma once
#include <optional>
#include <vector>

#include "MiniGames/LevelDifficultyType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class SelectLevelButton;
class UIButton;

// The difficulty picker of the games with levels: one of `levelButtons` is always shown selected, and the
// play button reports the selection. Every showing starts again from the first button (expected to be
// Easy) and reports it through OnLevelSelected, also when it was selected already; so does every tap on a
// difficulty button. The buttons must be set before the view first wakes.
class LevelSelectorView : public engine::Component {
public:
    std::vector<SelectLevelButton*> levelButtons;
    UIButton* playButton = nullptr;

    void Show();
    void Hide();
    void Select(SelectLevelButton& button);
    // Raises OnPlayClicked with the selection; nothing before the view has been shown.
    void Play();

    std::optional<LevelDifficultyType> SelectedDifficulty() const { return selectedDifficulty_; }

    engine::Event<LevelDifficultyType> OnLevelSelected;
    engine::Event<LevelDifficultyType> OnPlayClicked;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::optional<LevelDifficultyType> selectedDifficulty_;
    std::vector<engine::Subscription> buttonClicks_;
    engine::Subscription playClick_;
};

}  // namespace app
