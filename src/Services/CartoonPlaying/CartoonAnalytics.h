#pragma once
#include "Services/Analytics/AnalyticsService.h"
#include "Services/CartoonPlaying/ICartoonAnalytics.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// Cartoon playing's reports as analytics events ("interactive_game_action" with "name" and "state").
// Project-wide.
class CartoonAnalytics final : public ICartoonAnalytics {
public:
    using Inject = engine::Deps<AnalyticsService>;
    using Interfaces = engine::Types<ICartoonAnalytics>;
    explicit CartoonAnalytics(AnalyticsService& analyticsService) : analyticsService_(analyticsService) {}

    void SendCartoonScreenAction(CartoonNames cartoon, CartoonActionState state) override;

private:
    AnalyticsService& analyticsService_;
};

}  // namespace app
