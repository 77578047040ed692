#pragma once
#include <map>
#include <string>

#include "MiniGames/MiniGameNames.h"
#include "UI/Views/GiveFive/GiveFiveCharacter.h"
#include "UI/Views/IViewData.h"

namespace app {

// The give-five view's templates, one per character, and the character each game shows. The character
// chosen last stays chosen for the rest of the run.
class GiveFiveViewData : public IViewData {
public:
    std::map<GiveFiveCharacter, std::string> references;
    std::map<MiniGameNames, GiveFiveCharacter> gameCharacterSettings;
    GiveFiveCharacter SelectedCharacter = GiveFiveCharacter::Pomsy;

    // The template of the selected character; throws std::out_of_range when it has none.
    std::string GetAsset() const override;
    // Throws std::out_of_range for a game without a character, leaving the selection as it was.
    void SetCharacterFor(MiniGameNames miniGame);
};

}  // namespace app
