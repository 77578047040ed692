#pragma once
#include "UI/Buttons/UIButton.h"

namespace engine {
class Image;
}

namespace app {

// The large preview of the chosen picture; its tap starts the game.
class PlayLevelButton : public UIButton {
public:
    engine::Image* image = nullptr;
};

}  // namespace app
