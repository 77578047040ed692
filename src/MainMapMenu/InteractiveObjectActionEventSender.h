#pragma once
#include <utility>
#include <vector>

#include "MainMapMenu/ScreensScroller.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/InteractiveObjectActionEvent.h"
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Reports every accepted tap on a registered map object ("interactive_object_action") with the index of the
// screen shown at that moment, before the object's own action runs; a tap its screen blocks (mid-scroll) is
// reported too, with the index of the screen being left. Buttons set before the object is created are
// subscribed then; Register adds one later (content of the special screens).
class InteractiveObjectActionEventSender : public engine::Component {
public:
    using ConstructInject = engine::Deps<AnalyticsService, ScreensScroller>;

    std::vector<std::pair<InteractiveObjectActionEvent::Values, UIButton*>> buttons;

    void Construct(AnalyticsService& analytics, ScreensScroller& scroller);
    void Register(InteractiveObjectActionEvent::Values value, UIButton& button);

protected:
    void Awake() override;
    void OnDestroy() override { subscriptions_.clear(); }

private:
    void Subscribe(InteractiveObjectActionEvent::Values value, UIButton& button);

    AnalyticsService* analytics_ = nullptr;
    ScreensScroller* scroller_ = nullptr;
    bool awake_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
