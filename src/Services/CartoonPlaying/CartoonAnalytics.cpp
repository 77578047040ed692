/*
 * Translates cartoon screen states into the analytics event's own values and sends the event.
 */
#include "Services/CartoonPlaying/CartoonAnalytics.h"

#include "Services/Analytics/CartoonScreenActionEvent.h"

namespace app {

void CartoonAnalytics::SendCartoonScreenAction(CartoonNames cartoon, CartoonActionState state) {
    using Values = CartoonScreenActionEvent::StateValues;
    // The last branch takes whatever is neither open nor done, so a newly added state would be
    // reported as close.
    Values value = state == CartoonActionState::open ? Values::open
                   : state == CartoonActionState::done ? Values::done
                                                       : Values::close;
    analyticsService_.Send(CartoonScreenActionEvent(cartoon, value));
}

}  // namespace app
