#pragma once
#include <vector>

#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "engine/scene/Component.h"

namespace app {

class PickedNumber;

// One picture: the digits hidden in it, the copies of its own digit and the other digits' copies.
class PickedNumbersLevel : public engine::Component {
public:
    std::vector<PickedNumber*> pickedNumbers;

    const std::vector<PickedNumber*>& PickedNumbers() const { return pickedNumbers; }
    // Every digit shown, or only the copies of `levelNumbersType`.
    void EnableAdditionalNumbers(LevelNumbersType levelNumbersType, bool enable);
};

}  // namespace app
