#pragma once
#include "MiniGames/IMiniGameAnalytics.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/FacebookEventSender.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The games' reports through the analytics service ("interactive_game_action") and the social network's
// app events ("fb_mobile_level_achieved" with "level"). A state other than open, done or close throws
// std::invalid_argument.
class MiniGameReports final : public IMiniGameAnalytics {
public:
    using Inject = engine::Deps<AnalyticsService, FacebookEventSender>;
    using Interfaces = engine::Types<IMiniGameAnalytics>;
    MiniGameReports(AnalyticsService& analyticsService, FacebookEventSender& facebookEventSender)
        : analyticsService_(analyticsService), facebookEventSender_(facebookEventSender) {}

    void SendGameAction(MiniGameNames game, std::string_view state) override;
    void LogAchievedLevel(MiniGameNames game) override;

private:
    AnalyticsService& analyticsService_;
    FacebookEventSender& facebookEventSender_;
};

}  // namespace app
