#pragma once
#include <string>
#include <vector>

#include "MiniGames/Puzzle/Characters.h"

namespace app {

// A character's progress icon before and after it is complete (content keys).
struct CharacterSpriteData {
    Characters character = Characters::Undefine;
    std::string emptyIcon;
    std::string fullyIcon;
};

using CharacterSpriteDataList = std::vector<CharacterSpriteData>;

}  // namespace app
