#pragma once
#include <vector>

#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace app {

class BackToLevelsButton;
class CloseMiniGameButton;
class LevelNumberButton;

// The choice of the starting digit. While it is hidden for play, the two-tap back button stands in for the
// close button; its second tap brings the choice back and tells the game to clear.
class SelectNumbers : public engine::Component {
public:
    std::vector<LevelNumberButton*> levelButtons;
    CloseMiniGameButton* returnButton = nullptr;
    BackToLevelsButton* backButton = nullptr;
    engine::Image* backgroundRenderer = nullptr;
    engine::Sprite backgroundSprite;

    void OnSelectedType(LevelNumbersType pictureType);
    void OpenSelectionView();
    void Hide();
    // The back button when true, the close button when false.
    void ActiveBackButton(bool toggle);

    engine::Event<LevelNumbersType> GameSelected;
    engine::Event<> BackClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
