#pragma once
#include <map>
#include <vector>

#include "MiniGames/LevelDifficultyType.h"
#include "MiniGames/MissingElement/PicturePreview.h"
#include "MiniGames/MissingElement/PictureType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}

namespace app {

class BackToLevelsButton;
class CloseMiniGameButton;
class LevelSelectorView;
class PictureSelector;
class PlayLevelButton;

// The missing-element game's choice: a picture first; 0.3 s later (further picture taps are ignored
// meanwhile) the difficulty selector and a large preview of the picture, either of which starts the game.
// From the first picture tap on, the back button stands in for the close button; its second tap brings the
// pictures back and tells the game to clear.
class SelectGameView : public engine::Component {
public:
    static constexpr double SwitchDelay = 0.3;

    PictureSelector* pictureSelector = nullptr;
    LevelSelectorView* levelSelectorView = nullptr;
    PlayLevelButton* playLevelButton = nullptr;
    CloseMiniGameButton* returnButton = nullptr;
    BackToLevelsButton* backButton = nullptr;
    engine::Image* backgroundRenderer = nullptr;
    engine::Sprite backgroundSprite;
    std::map<PictureType, std::vector<PicturePreview>> pictureSprites;

    void OnPictureSelected(PictureType pictureType);
    void LevelDifficultSelected(LevelDifficultyType difficulty);
    void OnPlayClicked(LevelDifficultyType difficulty);
    void OnPictureClick();
    void OpenSelectionView();
    void Hide();
    void ActiveBackButton(bool toggle);

    PictureType CurrentPicture() const { return _currentPicture; }
    LevelDifficultyType CurrentLevel() const { return _currentLevel; }
    bool IsPictureSelecting() const { return _pictureSelecting; }

    engine::Event<PictureType, LevelDifficultyType> GameSelected;
    engine::Event<> BackClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> SwitchToDifficulty();
    void ShowPreview(const PicturePreview* preview);
    const PicturePreview* PreviewOf(PictureType picture, const LevelDifficultyType* difficulty) const;

    PictureType _currentPicture = PictureType::Forest;
    LevelDifficultyType _currentLevel = LevelDifficultyType::Easy;
    bool _pictureSelecting = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
