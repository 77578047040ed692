/*
 * Keeps track of the current map screen and carries out the move to another. Scrolls end up in the
 * two-argument ScrollTo, which enables the target, lets the old screen exit, moves the camera,
 * lets the target enter and only then switches the old screen off. Setup must run first: it sets
 * the current screen, without which no scroll starts, and the camera offset that MoveCamera adds
 * to its target.
 */
#include "MainMapMenu/ScreensScroller.h"

#include <algorithm>
#include <exception>

#include "MainMapMenu/MenuScreen.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/TransformTweens.h"

namespace app {
namespace {

// A screen whose own step fails must not leave the map unscrollable: the failure is logged and the scroll
// goes on. A cancellation (the scene going) still ends the scroll.
engine::Task<> Guarded(engine::Task<> step, const char* what) {
    try {
        co_await std::move(step);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Map screen ") + what + " failed: " + e.what());
    }
}

}  // namespace

// Gives -1 before Setup, or when the current screen is not in the list.
int ScreensScroller::CurrentScreenIndex() const {
    auto it = std::find(screens.begin(), screens.end(), currentMenuScreen_);
    return it == screens.end() ? -1 : static_cast<int>(it - screens.begin());
}

bool ScreensScroller::CurrentScreenIsFirst() const { return !screens.empty() && screens.front() == currentMenuScreen_; }

bool ScreensScroller::CurrentScreenIsLast() const { return !screens.empty() && screens.back() == currentMenuScreen_; }

void ScreensScroller::Setup() {
    if (screens.empty() || !camera) return;
    // Measured before the screens are laid out, so the camera keeps its original placement
    // relative to the first one.
    offsetToCamera_ = camera->GetTransform().Position() - screens[0]->GetTransform().Position();
    // The orthographic size is half the visible height: 5.4 at 16:9 gives a width of about 19.2,
    // so screens stand at x = 0, 19.2, 38.4 and so on.
    float worldScreenWidth = 2.0f * camera->OrthographicSize() * camera->Aspect();
    for (size_t i = 0; i < screens.size(); ++i)
        screens[i]->Setup({worldScreenWidth * static_cast<float>(i), 0.0f, 0.0f}, worldScreenWidth);
    for (size_t i = 1; i < screens.size(); ++i) screens[i]->Disable();
    currentMenuScreen_ = screens[0];
    currentMenuScreen_->Enter(false).Forget();
    OnScreenNumberChanged.Raise(0);
}

engine::Task<> ScreensScroller::ScrollTo(MenuScreen& target) { return ScrollTo(target, scrollingTime); }

engine::Task<> ScreensScroller::ScrollTo(MenuScreen& target, float cameraDuration) {
    MenuScreen* left = currentMenuScreen_;
    // Scrolling onto the shown screen would switch it off at the end of the scroll.
    if (isScrolling_ || !left || left == &target) co_return;
    // Set before the event is raised, so a handler that asks for another scroll is turned away.
    isScrolling_ = true;
    OnScreenChanging.Raise(*left);
    target.Enable(left->IsDarkScreen());
    target.Lock();
    left->Lock();
    co_await Guarded(left->Exit(target.IsDarkScreen()), "exit");
    co_await MoveCamera(target, cameraDuration);
    co_await Guarded(target.Enter(left->IsDarkScreen()), "enter");
    left->Disable();
    // Updated before the events below, because handlers such as the arrows ask the scroller for
    // its current screen.
    currentMenuScreen_ = &target;
    target.UnLock();
    isScrolling_ = false;
    OnScreenChanged.Raise(target);
    OnScreenNumberChanged.Raise(CurrentScreenIndex());
}

engine::Task<> ScreensScroller::ScrollToNext() {
    if (Lock) co_return;
    int i = CurrentScreenIndex();
    if (i < 0 || i + 1 >= static_cast<int>(screens.size())) co_return;
    co_await ScrollTo(*screens[i + 1]);
}

engine::Task<> ScreensScroller::ScrollToPrevious() {
    if (Lock) co_return;
    int i = CurrentScreenIndex();
    // Index 0 gives -1 and an unknown screen gives -2; both stop here.
    if (i - 1 < 0) co_return;
    co_await ScrollTo(*screens[i - 1]);
}

engine::Task<> ScreensScroller::MoveCamera(MenuScreen& target) { return MoveCamera(target, scrollingTime); }

engine::Task<> ScreensScroller::MoveCamera(MenuScreen& target, float duration) {
    if (!camera) co_return;
    engine::Vector3 end = target.GetTransform().Position() + offsetToCamera_;
    auto tween = engine::MoveTo(camera->GetTransform(), end, duration);
    tween.SetEase(engine::Ease::InOutCubic);
    co_await tween.Await(DestroyToken());
}

void ScreensScroller::OpenFirstScreen() {
    if (screens.empty()) return;
    ScrollTo(*screens[0], scrollingTimeShort).Forget();
    // Runs even when ScrollTo declines, so the overlays are cleared on every screen either way.
    for (MenuScreen* screen : screens) screen->SetDarkAlphaBG(0.0f);
}

}  // namespace app
