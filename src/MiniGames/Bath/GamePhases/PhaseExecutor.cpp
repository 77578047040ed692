#include "MiniGames/Bath/GamePhases/PhaseExecutor.h"

#include <stdexcept>

namespace app::bath {

PhaseExecutor::PhaseExecutor(std::shared_ptr<const PhaseList> phases) : _phases(std::move(phases)) {
    if (!_phases) throw std::invalid_argument("phases");
}

engine::Task<> PhaseExecutor::ExecutePhasesAsync() { return Run(_phases); }

// The list is held by the run itself, so the executor may go while it runs.
engine::Task<> PhaseExecutor::Run(std::shared_ptr<const PhaseList> phases) {
    for (const auto& phase : *phases) co_await phase->ExecuteAsync();
}

}  // namespace app::bath
