#pragma once
#include "MiniGames/Memories/MemoriesMiniGameLifeCycle.h"

namespace app {

// The memory game's second entry: its own name, its own scene data, the same game.
class Memories2MiniGameLifeCycle final : public MemoriesMiniGameLifeCycle {
public:
    using MemoriesMiniGameLifeCycle::MemoriesMiniGameLifeCycle;
    MiniGameNames GameName() const override { return MiniGameNames::Memories2; }
};

}  // namespace app
