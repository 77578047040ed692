#pragma once
#include "MiniGames/Puzzle/PuzzleMiniGameLifeCycle.h"

namespace app {

// The puzzle's second entry: its own name (reports, reward, the curtain it always opens), the same game.
class Puzzle2MiniGameLifeCycle final : public PuzzleMiniGameLifeCycle {
public:
    using PuzzleMiniGameLifeCycle::PuzzleMiniGameLifeCycle;
    MiniGameNames GameName() const override { return MiniGameNames::Puzzle2; }
};

}  // namespace app
