#pragma once
#include <memory>

#include "MiniGames/Bath/GamePhases/PhaseFactory.h"

namespace app::bath {

// Runs phases one after another in list order; an error in one ends the run there. Built without a list it
// fails at once with std::invalid_argument naming "phases".
class PhaseExecutor {
public:
    explicit PhaseExecutor(std::shared_ptr<const PhaseList> phases);

    engine::Task<> ExecutePhasesAsync();

private:
    static engine::Task<> Run(std::shared_ptr<const PhaseList> phases);

    const std::shared_ptr<const PhaseList> _phases;
};

}  // namespace app::bath
