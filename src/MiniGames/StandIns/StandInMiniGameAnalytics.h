#pragma once
#include "MiniGames/IMiniGameAnalytics.h"
#include "engine/core/Log.h"
#include "engine/di/Types.h"

namespace app {

// The reports until the analytics service takes over: log lines only.
class StandInMiniGameAnalytics final : public IMiniGameAnalytics {
public:
    using Interfaces = engine::Types<IMiniGameAnalytics>;

    void SendGameAction(MiniGameNames game, std::string_view state) override {
        engine::Log::Info("interactive_game_action name={} state={}", ToString(game), state);
    }
    void LogAchievedLevel(MiniGameNames game) override {
        engine::Log::Info("fb_mobile_level_achieved level={}", ToString(game));
    }
};

}  // namespace app
