/*
 * Runs the digit selection and swaps the corner buttons along with it. A digit button leads
 * through OnSelectedType to GameSelected and hides the view; the back button leads to
 * OpenSelectionView, which shows it again and raises BackClicked. The subscriptions last from
 * Awake to OnDestroy, not just while the view is visible, because the back button has to reach
 * this object while it is hidden.
 */
#include "MiniGames/FindNumbers/SelectNumbers.h"

#include "MiniGames/FindNumbers/LevelNumberButton.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"

namespace app {

void SelectNumbers::Awake() {
    for (auto* button : levelButtons) {
        subscriptions_.push_back(button->OnSelected.Subscribe([this](LevelNumbersType t) { OnSelectedType(t); }));
    }
    if (backButton) subscriptions_.push_back(backButton->OnBackClicked.Subscribe([this] { OpenSelectionView(); }));
    if (backgroundRenderer) backgroundRenderer->SetSprite(backgroundSprite);
}

void SelectNumbers::OnDestroy() { subscriptions_.clear(); }

void SelectNumbers::OnSelectedType(LevelNumbersType pictureType) {
    // Raised before Hide, while the selection's object has not yet been switched off.
    GameSelected.Raise(pictureType);
    ActiveBackButton(true);
    Hide();
}

void SelectNumbers::OpenSelectionView() {
    GetGameObject().SetActive(true);
    ActiveBackButton(false);
    // Raised once the selection is active and the close button is back, so listeners find the view
    // already switched.
    BackClicked.Raise();
    if (backgroundRenderer) backgroundRenderer->SetSprite(backgroundSprite);
}

void SelectNumbers::Hide() { GetGameObject().SetActive(false); }

void SelectNumbers::ActiveBackButton(bool toggle) {
    if (returnButton) returnButton->GetGameObject().SetActive(!toggle);
    if (backButton) backButton->GetGameObject().SetActive(toggle);
}

}  // namespace app
