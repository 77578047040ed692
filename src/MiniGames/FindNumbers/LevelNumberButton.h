#pragma once
#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"

namespace app {

// A digit of the selection: its tap starts the game from that digit.
class LevelNumberButton : public UIButton {
public:
    LevelNumbersType pictureType = LevelNumbersType::Zero;

    engine::Event<LevelNumbersType> OnSelected;

protected:
    engine::Task<> DoClickAction() override;
};

}  // namespace app
