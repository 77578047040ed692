#pragma once
#include <cstdint>
#include <vector>

#include "MainMapMenu/ScreensScroller.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/MainScreenViewEvent.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// Reports the screen the map shows after every completed scroll ("main_screen_view"). It listens from the
// scene container's initialise step, after the scroller's own set-up has announced the first screen, so
// loading the map reports nothing. An index the table does not name is logged and not reported.
class MainScreenMenuEventSender : public engine::IInitializable {
public:
    using Inject = engine::Deps<ScreensScroller, AnalyticsService>;
    using Interfaces = engine::Types<engine::IInitializable>;

    MainScreenMenuEventSender(ScreensScroller& scroller, AnalyticsService& analytics);

    void Initialize() override;
    void OnScreenChanged(int32_t number);

private:
    ScreensScroller& scroller_;
    AnalyticsService& analytics_;
    std::vector<MainScreenViewEvent::Values> values_;
    engine::Subscription subscription_;
};

}  // namespace app
