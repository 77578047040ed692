/*
 * Looks up the selected character's template and changes the selection by game.
 */
#include "UI/Views/GiveFive/GiveFiveViewData.h"

#include <stdexcept>

namespace app {

std::string GiveFiveViewData::GetAsset() const {
    auto it = references.find(SelectedCharacter);
    if (it == references.end())
        throw std::out_of_range("The give-five view has no template for " + std::string(ToString(SelectedCharacter)));
    return it->second;
}

void GiveFiveViewData::SetCharacterFor(MiniGameNames miniGame) {
    // Indexing with [] would insert the zero value, Pomsy, for an unknown game; find lets the gap
    // be reported instead.
    auto it = gameCharacterSettings.find(miniGame);
    if (it == gameCharacterSettings.end())
        throw std::out_of_range("No give-five character is set for the mini-game " + std::string(ToString(miniGame)));
    SelectedCharacter = it->second;
}

}  // namespace app
