#pragma once
#include <vector>

#include "MiniGames/IGiveFivePresenter.h"
#include "engine/di/Types.h"

namespace app {

// The reward until the give-five view takes over: it logs the game and stands for `showSeconds`.
class StandInGiveFivePresenter final : public IGiveFivePresenter {
public:
    using Interfaces = engine::Types<IGiveFivePresenter>;

    engine::Task<> ShowGiveFive(MiniGameNames game, engine::CancellationToken token) override;

    double showSeconds = 1.0;
    std::vector<MiniGameNames> shown;
};

}  // namespace app
