#pragma once
#include <vector>

#include "MiniGames/Memories/LeafCharacters.h"

namespace app {

// One board of a level: one entry per pair (a picture listed twice gives two pairs of it).
struct MemoriesStage {
    std::vector<LeafCharacters> characters;
};

}  // namespace app
