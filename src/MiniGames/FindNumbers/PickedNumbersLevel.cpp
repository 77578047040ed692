/*
 * Sets the active state of each digit in the picture by its type. Matching digits are activated in
 * both modes, including those NumbersMover hid after a flight.
 */
#include "MiniGames/FindNumbers/PickedNumbersLevel.h"

#include "MiniGames/FindNumbers/PickedNumber.h"
#include "engine/scene/GameObject.h"

namespace app {

void PickedNumbersLevel::EnableAdditionalNumbers(LevelNumbersType levelNumbersType, bool enable) {
    for (auto* number : pickedNumbers) number->GetGameObject().SetActive(enable || number->Type() == levelNumbersType);
}

}  // namespace app
