#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class MenuScreen;

// The map's row of screens and the one camera that glides between them. On Awake it lays the screens out one
// visible world width apart, switches all but the first off, enters the first and raises
// OnScreenNumberChanged(0). A scroll raises OnScreenChanging(left screen) as it starts and
// OnScreenChanged(new screen), then OnScreenNumberChanged(its index), as it ends; both screens' groups are
// blocked while it runs and only the new one is unblocked at the end. A scroll asked for while one runs, or to
// the current screen, completes at once and changes nothing. Lock stops the arrows' and the swipe's scrolls
// (ScrollToNext / ScrollToPrevious), not OpenFirstScreen. When the scroller goes mid-scroll the camera wait
// ends with OperationCanceled and the scroll stops where it is.
class ScreensScroller : public engine::Component {
public:
    std::vector<MenuScreen*> screens;
    engine::Camera* camera = nullptr;
    float scrollingTime = 1.0f;
    float scrollingTimeShort = 0.01f;
    bool Lock = false;

    engine::Event<MenuScreen&> OnScreenChanging;
    engine::Event<MenuScreen&> OnScreenChanged;
    engine::Event<int32_t> OnScreenNumberChanged;

    MenuScreen* CurrentScreen() const { return currentMenuScreen_; }
    int CurrentScreenIndex() const;
    bool CurrentScreenIsFirst() const;
    bool CurrentScreenIsLast() const;
    bool IsScrolling() const { return isScrolling_; }

    engine::Task<> ScrollTo(MenuScreen& target);
    engine::Task<> ScrollToNext();
    engine::Task<> ScrollToPrevious();
    engine::Task<> MoveCamera(MenuScreen& target);
    void OpenFirstScreen();

protected:
    void Awake() override { Setup(); }

private:
    void Setup();
    engine::Task<> ScrollTo(MenuScreen& target, float cameraDuration);
    engine::Task<> MoveCamera(MenuScreen& target, float duration);

    MenuScreen* currentMenuScreen_ = nullptr;
    engine::Vector3 offsetToCamera_{};
    bool isScrolling_ = false;
};

}  // namespace app
