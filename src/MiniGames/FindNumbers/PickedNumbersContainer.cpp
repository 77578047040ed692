/*
 * Switches between the digits' pictures and what is drawn behind them. GetPickedLevel shows as
 * well as finds: it activates one picture and deactivates the others, so it is no plain lookup.
 * The backdrop does not follow by itself and needs its own SetBackground call. Clear hides the
 * pictures and the extra object but leaves the background sprite in place.
 */
#include "MiniGames/FindNumbers/PickedNumbersContainer.h"

#include <stdexcept>

#include "MiniGames/FindNumbers/PickedNumbersLevel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace app {

PickedNumbersLevel& PickedNumbersContainer::GetPickedLevel(LevelNumbersType level) {
    auto it = pickedLevels.find(level);
    if (it == pickedLevels.end()) it = pickedLevels.find(LevelNumbersType::Zero);
    if (it == pickedLevels.end() || !it->second) throw std::out_of_range("The number pictures have no Zero picture");
    for (auto& [digit, picture] : pickedLevels) {
        // Compares pictures rather than digits, so when Ninth has no entry and falls back to Zero,
        // the Zero picture is the one left active.
        if (picture) picture->GetGameObject().SetActive(picture == it->second);
    }
    return *it->second;
}

void PickedNumbersContainer::SetBackground(LevelNumbersType level) {
    auto it = backgrounds.find(level);
    // A digit without a backdrop keeps the sprites set before it, while the extra object is shown
    // again either way.
    if (it != backgrounds.end()) {
        if (backgroundRenderer) backgroundRenderer->SetSprite(it->second.BackgroundSprite);
        if (additionalObjRenderer) additionalObjRenderer->SetSprite(it->second.AdditionalObjectSprite);
    }
    EnableAdditionalObject(true);
}

void PickedNumbersContainer::EnableAdditionalObject(bool enable) {
    if (additionalObjRenderer) additionalObjRenderer->GetGameObject().SetActive(enable);
}

void PickedNumbersContainer::Clear() {
    for (auto& [digit, picture] : pickedLevels) {
        if (picture) picture->GetGameObject().SetActive(false);
    }
    EnableAdditionalObject(false);
}

}  // namespace app
