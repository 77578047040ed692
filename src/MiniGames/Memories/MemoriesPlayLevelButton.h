#pragma once
#include "UI/Buttons/UIButton.h"

namespace app {

class MemoriesLevel;

// A play control that stands for one level; its taps are the common button's, the selector listens to them.
class MemoriesPlayLevelButton : public UIButton {
public:
    MemoriesLevel* memoriesLevel = nullptr;
};

}  // namespace app
