#pragma once
#include "MiniGames/Bath/BathCharacterType.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// Soaping and rinsing. Each operation completes when the child's work reaches 85 % of its duration, and at
// once when called while it already runs. PlayShowering works on what PlayWashing stored.
class IWashing {
public:
    virtual ~IWashing() = default;
    virtual engine::Task<> PlayWashing(IBathTool& sponge, IBathProgressBar& bar, BathCharacterType characterType) = 0;
    virtual engine::Task<> PlayShowering() = 0;
    // Raised once, the first time a held sponge foams a zone.
    virtual engine::Event<>& WashingStarted() = 0;
};

}  // namespace app::bath
