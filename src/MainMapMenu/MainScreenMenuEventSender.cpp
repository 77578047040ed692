/*
 * Turns the scroller's screen numbers into screen-view events: Initialize subscribes to the
 * scroller, and each number it announces is looked up by position in a table and sent to the
 * analytics.
 */
#include "MainMapMenu/MainScreenMenuEventSender.h"

#include "engine/core/Log.h"

namespace app {

MainScreenMenuEventSender::MainScreenMenuEventSender(ScreensScroller& scroller, AnalyticsService& analytics)
    : scroller_(scroller), analytics_(analytics) {
    using V = MainScreenViewEvent::Values;
    // Screen order, which differs from the values' declared order.
    values_ = {V::fribo_1, V::fribo_2, V::bedtime_story_1, V::pomsy_1, V::pomsy_2, V::bedtime_story_2,
               V::inProgressScreen};
}

void MainScreenMenuEventSender::Initialize() {
    subscription_ = scroller_.OnScreenNumberChanged.Subscribe([this](int32_t number) { OnScreenChanged(number); });
}

void MainScreenMenuEventSender::OnScreenChanged(int32_t number) {
    // The table has seven entries, so 0 to 6 pass and 7 is logged; number 2, for example, sends
    // bedtime_story_1.
    if (number < 0 || static_cast<size_t>(number) >= values_.size()) {
        engine::Log::Error("No screen view value for map screen {}", number);
        return;
    }
    analytics_.Send(MainScreenViewEvent(values_[static_cast<size_t>(number)]));
}

}  // namespace app
