#pragma once
#include "MiniGames/Bath/BathCharacterType.h"
#include "MiniGames/Bath/HandleItemZone.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// The greeting row and the bathed characters as the phases drive them. Every request on the bathed
// character supersedes the one before: the older wait then completes without error, and a cycle (which
// never completes by itself) stops for good.
class IBathCharacters {
public:
    virtual ~IBathCharacters() = default;
    virtual void ActiveMainChar(bool active) = 0;
    virtual void BlockGreetingsChars() = 0;
    virtual void PlayAllGreetingsIdle() = 0;
    virtual void SetTimeScale(bool enable) = 0;
    virtual engine::Task<> PlayGreetingsAction() = 0;
    // The kind of the bathed character on show; throws std::logic_error before ActiveMainChar(true) found one.
    virtual BathCharacterType SelectedCharacterType() const = 0;

    virtual engine::Task<> PlayMudLoop() = 0;
    virtual engine::Task<> PlayMudSpecial() = 0;
    virtual engine::Task<> PlayUnderFoam() = 0;
    virtual engine::Task<> PlayShowerEndStart() = 0;
    virtual engine::Task<> PlayShowerEndLoop() = 0;
    virtual engine::Task<> PlayWetLoop() = 0;
    virtual engine::Task<> PlayHairdryerLoop() = 0;
    virtual engine::Task<> PlayHairdryerEnd() = 0;
    virtual engine::Task<> PlayFluffyLoop() = 0;
    virtual engine::Task<> PlayFluffyEnd() = 0;
    virtual engine::Task<> PlayShiny() = 0;
    virtual engine::Task<> PlayPajamasStart(HandleItemZone zone) = 0;
    virtual engine::Task<> PlayPajamas(HandleItemZone zone) = 0;
};

}  // namespace app::bath
