/*
 * Leads the player from picture to difficulty to game by switching the parts of one view on and
 * off. Child events arrive through the subscriptions made in Awake; a picture tap stores the
 * picture and starts a delayed switch to the difficulty step, and a play tap raises GameSelected
 * with the stored choice and hides the view. OpenSelectionView goes the other way, back to the
 * pictures. The linked parts are optional, and a missing one is skipped.
 */
#include "MiniGames/MissingElement/SelectGameView.h"

#include "MiniGames/LevelSelector/LevelSelectorView.h"
#include "MiniGames/MissingElement/BackToLevelsButton.h"
#include "MiniGames/MissingElement/PictureSelector.h"
#include "MiniGames/MissingElement/PlayLevelButton.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

void SelectGameView::Awake() {
    if (pictureSelector) {
        subscriptions_.push_back(
            pictureSelector->OnPictureSelected.Subscribe([this](PictureType t) { OnPictureSelected(t); }));
    }
    if (levelSelectorView) {
        subscriptions_.push_back(levelSelectorView->OnLevelSelected.Subscribe(
            [this](LevelDifficultyType d) { LevelDifficultSelected(d); }));
        subscriptions_.push_back(
            levelSelectorView->OnPlayClicked.Subscribe([this](LevelDifficultyType d) { OnPlayClicked(d); }));
    }
    if (playLevelButton) subscriptions_.push_back(playLevelButton->OnClicked.Subscribe([this] { OnPictureClick(); }));
    if (backButton) subscriptions_.push_back(backButton->OnBackClicked.Subscribe([this] { OpenSelectionView(); }));
    if (backgroundRenderer) backgroundRenderer->SetSprite(backgroundSprite);
}

void SelectGameView::OnDestroy() { subscriptions_.clear(); }

// A null difficulty accepts the picture's first preview, so the list's order decides what a fresh
// pick shows. The pointer refers into pictureSprites and holds only while that list is unchanged.
const PicturePreview* SelectGameView::PreviewOf(PictureType picture, const LevelDifficultyType* difficulty) const {
    auto it = pictureSprites.find(picture);
    if (it == pictureSprites.end()) return nullptr;
    for (const auto& preview : it->second) {
        if (!difficulty || preview.DifficultyType == *difficulty) return &preview;
    }
    return nullptr;
}

void SelectGameView::ShowPreview(const PicturePreview* preview) {
    // When no preview is found, the button keeps the sprite it had.
    if (preview && playLevelButton && playLevelButton->image) playLevelButton->image->SetSprite(preview->Sprite);
}

void SelectGameView::OnPictureSelected(PictureType pictureType) {
    if (_pictureSelecting) return;
    _currentPicture = pictureType;
    // Set before the delayed switch starts and reset at its end, so a second tap in between cannot
    // start another switch.
    _pictureSelecting = true;
    ShowPreview(PreviewOf(pictureType, nullptr));
    ActiveBackButton(true);
    SwitchToDifficulty().Forget();
}

engine::Task<> SelectGameView::SwitchToDifficulty() {
    // The wait carries the component's destroy token, tying the switch to the view's lifetime.
    co_await engine::Delay(SwitchDelay, DestroyToken());
    if (pictureSelector) pictureSelector->GetGameObject().SetActive(false);
    if (levelSelectorView) levelSelectorView->Show();
    if (playLevelButton) playLevelButton->GetGameObject().SetActive(true);
    _pictureSelecting = false;
}

void SelectGameView::LevelDifficultSelected(LevelDifficultyType difficulty) {
    _currentLevel = difficulty;
    ShowPreview(PreviewOf(_currentPicture, &difficulty));
}

void SelectGameView::OnPlayClicked(LevelDifficultyType difficulty) {
    _currentLevel = difficulty;
    // Listeners receive the choice before this view's game object is switched off.
    GameSelected.Raise(_currentPicture, difficulty);
    Hide();
    ActiveBackButton(true);
}

// The large preview carries no difficulty of its own, so the last stored one is used; it is Easy
// until the player has chosen another.
void SelectGameView::OnPictureClick() {
    GameSelected.Raise(_currentPicture, _currentLevel);
    Hide();
    ActiveBackButton(true);
}

void SelectGameView::OpenSelectionView() {
    // Hide switched this object off when a game started, so it must be active again before its
    // parts can be seen.
    GetGameObject().SetActive(true);
    ActiveBackButton(false);
    BackClicked.Raise();
    if (pictureSelector) pictureSelector->GetGameObject().SetActive(true);
    if (levelSelectorView) levelSelectorView->Hide();
    if (playLevelButton) playLevelButton->GetGameObject().SetActive(false);
    if (backgroundRenderer) backgroundRenderer->SetSprite(backgroundSprite);
}

void SelectGameView::Hide() { GetGameObject().SetActive(false); }

// Shows exactly one of the two buttons when both are set: true gives the back button, false the
// close button.
void SelectGameView::ActiveBackButton(bool toggle) {
    if (returnButton) returnButton->GetGameObject().SetActive(!toggle);
    if (backButton) backButton->GetGameObject().SetActive(toggle);
}

}  // namespace app
