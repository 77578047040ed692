#pragma once
#include "MiniGames/Bath/BathCharacterType.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// Combing: Initialize shows the character's tufts (complete at once); PlayCombing completes at 85 % of the
// combing time, at once when it already runs.
class ICombing {
public:
    virtual ~ICombing() = default;
    virtual engine::Task<> Initialize(BathCharacterType characterType) = 0;
    virtual engine::Task<> PlayCombing(IBathTool& comb, IBathProgressBar& bar) = 0;
};

}  // namespace app::bath
