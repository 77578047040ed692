#pragma once
#include "MiniGames/Bath/BathMiniGameLifeCycle.h"

namespace app::bath {

// The second bath entry: the same game, reported as Bath2.
class Bath2MiniGameLifeCycle final : public BathMiniGameLifeCycle {
public:
    using BathMiniGameLifeCycle::BathMiniGameLifeCycle;
    MiniGameNames GameName() const override { return MiniGameNames::Bath2; }
};

}  // namespace app::bath
