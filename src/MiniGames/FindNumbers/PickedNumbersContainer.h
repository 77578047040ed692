#pragma once
#include <map>

#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "MiniGames/FindNumbers/NumbersBackground.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace app {

class PickedNumbersLevel;

// The pictures of the game, one per digit, with what is drawn behind each; one picture is shown at a time.
class PickedNumbersContainer : public engine::Component {
public:
    std::map<LevelNumbersType, PickedNumbersLevel*> pickedLevels;
    std::map<LevelNumbersType, NumbersBackground> backgrounds;
    engine::SpriteRenderer* backgroundRenderer = nullptr;
    engine::SpriteRenderer* additionalObjRenderer = nullptr;

    // Shows the digit's picture (the Zero picture for a digit without one) and hides every other one.
    // Throws std::out_of_range when there is not even a Zero picture.
    PickedNumbersLevel& GetPickedLevel(LevelNumbersType level);
    void SetBackground(LevelNumbersType level);
    void EnableAdditionalObject(bool enable);
    void Clear();
};

}  // namespace app
