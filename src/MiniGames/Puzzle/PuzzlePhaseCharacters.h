#pragma once
#include <vector>

#include "MiniGames/Puzzle/Characters.h"

namespace app {

// The characters of one phase, in the order of the icon row.
struct PuzzlePhaseCharacters {
    std::vector<Characters> characters;
};

using PuzzlePhaseCharactersList = std::vector<PuzzlePhaseCharacters>;

}  // namespace app
