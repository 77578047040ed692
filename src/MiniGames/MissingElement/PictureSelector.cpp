/*
 * Funnels the picks from all level buttons into one handler, which stores the picture before
 * announcing it, so a listener reading CurrentPicture already gets the new one.
 */
#include "MiniGames/MissingElement/PictureSelector.h"

#include "MiniGames/MissingElement/LevelButton.h"

namespace app {

void PictureSelector::Awake() {
    for (auto* button : levelButtons) {
        subscriptions_.push_back(button->OnSelected.Subscribe([this](PictureType t) { OnSelectedType(t); }));
    }
}

void PictureSelector::OnDestroy() { subscriptions_.clear(); }

void PictureSelector::OnSelectedType(PictureType pictureType) {
    _currentPicture = pictureType;
    OnPictureSelected.Raise(pictureType);
}

}  // namespace app
