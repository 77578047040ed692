/*
 * Times the recovery with a single wait tied to this component's lifetime.
 */
#include "MiniGames/RaspberryTreasure/RunnerInvulnerableState.h"

#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> RunnerInvulnerableState::Play() { co_await engine::Delay(invulnerableTime, DestroyToken()); }

}  // namespace app
