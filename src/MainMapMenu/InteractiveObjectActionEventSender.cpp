/*
 * Ties each registered button to an analytics event: the object's value is fixed on subscribing,
 * while the screen index is read when the tap comes.
 */
#include "MainMapMenu/InteractiveObjectActionEventSender.h"

namespace app {

void InteractiveObjectActionEventSender::Construct(AnalyticsService& analytics, ScreensScroller& scroller) {
    analytics_ = &analytics;
    scroller_ = &scroller;
}

void InteractiveObjectActionEventSender::Awake() {
    awake_ = true;
    for (auto& [value, button] : buttons)
        if (button) Subscribe(value, *button);
}

void InteractiveObjectActionEventSender::Register(InteractiveObjectActionEvent::Values value, UIButton& button) {
    buttons.emplace_back(value, &button);
    // Before Awake the button is only stored, since Awake's loop will subscribe it; subscribing
    // here too would report its taps twice.
    if (awake_) Subscribe(value, button);
}

void InteractiveObjectActionEventSender::Subscribe(InteractiveObjectActionEvent::Values value, UIButton& button) {
    subscriptions_.push_back(button.OnClicking.Subscribe([this, value] {
        if (!analytics_) return;
        int screen = scroller_ ? scroller_->CurrentScreenIndex() : -1;
        analytics_->Send(InteractiveObjectActionEvent(screen, value));
    }));
}

}  // namespace app
