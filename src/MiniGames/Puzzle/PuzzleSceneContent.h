#pragma once
#include "MiniGames/Puzzle/CharacterFinalAnimation.h"
#include "MiniGames/Puzzle/CharacterIcon.h"
#include "MiniGames/Puzzle/CharacterSpriteData.h"
#include "MiniGames/Puzzle/PuzzlePhaseCharacters.h"
#include "engine/scene/Component.h"

namespace app {

// The lists a puzzle scene authors for its installer: the icon row, the icon pictures, the phases and the
// final animations.
class PuzzleSceneContent : public engine::Component {
public:
    CharacterIcons characterIcons;
    CharacterSpriteDataList characterIconsData;
    PuzzlePhaseCharactersList charactersPhasesList;
    CharacterFinalAnimations finalAnimations;
};

}  // namespace app
