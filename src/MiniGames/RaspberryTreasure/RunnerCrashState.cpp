/*
 * Times the crash by the runner's front-crash flag, which must be set before Play runs.
 */
#include "MiniGames/RaspberryTreasure/RunnerCrashState.h"

#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> RunnerCrashState::Play() {
    co_await engine::Delay(runner->IsFrontCrash() ? crashTimeFront : crashTimeUp, DestroyToken());
}

}  // namespace app
