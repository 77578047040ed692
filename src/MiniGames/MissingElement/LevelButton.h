#pragma once
#include "MiniGames/MissingElement/PictureType.h"
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"

namespace app {

// A picture of the selection; its tap chooses that picture.
class LevelButton : public UIButton {
public:
    PictureType pictureType = PictureType::Forest;

    engine::Event<PictureType> OnSelected;

protected:
    engine::Task<> DoClickAction() override;
};

}  // namespace app
