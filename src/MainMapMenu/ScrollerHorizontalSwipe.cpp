/*
 * Turns a swipe's direction into a scroll request and returns without waiting for the scroll.
 */
#include "MainMapMenu/ScrollerHorizontalSwipe.h"

namespace app {

void ScrollerHorizontalSwipe::DoDragAction() {
    if (!scroller) return;
    if (Direction() == DragDirection::Right) {
        scroller->ScrollToNext().Forget();
    } else {
        scroller->ScrollToPrevious().Forget();
    }
}

}  // namespace app
