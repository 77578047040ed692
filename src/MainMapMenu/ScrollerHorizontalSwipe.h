#pragma once
#include "MainMapMenu/ScreensScroller.h"
#include "UI/Drag/HorizontalSwipeHandler.h"
#include "engine/di/Deps.h"

namespace app {

// The map's swipe: a swipe towards the left edge shows the next screen, towards the right edge the previous
// one. A swipe during a scroll or while the scroller is locked changes nothing.
class ScrollerHorizontalSwipe : public HorizontalSwipeHandler {
public:
    using ConstructInject = engine::Deps<ScreensScroller>;

    ScreensScroller* scroller = nullptr;

    void Construct(ScreensScroller& screensScroller) { scroller = &screensScroller; }

protected:
    void DoDragAction() override;
};

}  // namespace app
