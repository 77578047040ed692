#pragma once
#include "MiniGames/LevelDifficultyType.h"
#include "UI/Buttons/UIButton.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace app {

// A difficulty button of the level selector: a UIButton standing for one difficulty, whose picture tells
// whether it is the selected one.
class SelectLevelButton : public UIButton {
public:
    LevelDifficultyType difficulty = LevelDifficultyType::Easy;
    engine::Sprite active;
    engine::Sprite inActive;
    engine::Image* image = nullptr;

    LevelDifficultyType Difficulty() const { return difficulty; }
    // Shows the active picture when `state`, else the inactive one.
    void SetActiveState(bool state) {
        if (image) image->SetSprite(state ? active : inActive);
    }
};

}  // namespace app
