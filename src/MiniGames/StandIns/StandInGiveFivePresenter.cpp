/*
 * Keeps each requested game in `shown`, in call order, before the wait starts, so a cancelled wait
 * still leaves its entry.
 */
#include "MiniGames/StandIns/StandInGiveFivePresenter.h"

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> StandInGiveFivePresenter::ShowGiveFive(MiniGameNames game, engine::CancellationToken token) {
    shown.push_back(game);
    engine::Log::Info("Give five for {}", ToString(game));
    co_await engine::Delay(showSeconds, token);
}

}  // namespace app
