/*
 * Gathers the level buttons' picks into one remembered picture and one event, so listeners need
 * not know the buttons.
 */
#pragma once
#include <vector>

#include "MiniGames/MissingElement/PictureType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class LevelButton;

// The row of pictures to choose from.
class PictureSelector : public engine::Component {
public:
    // Must be filled, without null entries, before Awake runs: it subscribes to each button once,
    // and one added later is not heard.
    std::vector<LevelButton*> levelButtons;

    void OnSelectedType(PictureType pictureType);
    PictureType CurrentPicture() const { return _currentPicture; }

    engine::Event<PictureType> OnPictureSelected;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PictureType _currentPicture = PictureType::Forest;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
