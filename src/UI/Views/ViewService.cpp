/*
 * Runs a showing as one coroutine, from the request to the event that announces its end. The
 * choice between the plain and the additional events rests on whether some unit is playing at that
 * moment, not on what the stack holds. The stack only tells CloseCurrentView which unit to stop.
 */
#include "UI/Views/ViewService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/Delay.h"

namespace app {

namespace {
constexpr double RequestDelay = 0.1;
}

ViewService::ViewService(engine::DiContainer& container) : viewUnits_(container.ResolveAll<IViewUnit>()) {}

ViewService::ViewService(std::vector<IViewUnit*> units) : viewUnits_(std::move(units)) {}

bool ViewService::OpenedViewsIsExist() const {
    return std::any_of(activeViews_.begin(), activeViews_.end(), [](IViewUnit* u) { return u->IsPlaying(); });
}

IViewUnit& ViewService::GetViewUnit(ViewNames view) const {
    for (IViewUnit* unit : viewUnits_) {
        if (unit->View() == view) return *unit;
    }
    throw std::invalid_argument("No view unit plays the view " + std::string(ToString(view)) + " (" +
                                std::to_string(static_cast<int>(view)) + ")");
}

void ViewService::RaiseClosed(ViewNames view) {
    if (OpenedViewsIsExist()) {
        OnAdditionalViewClosed.Raise(view);
    } else {
        OnViewClosed.Raise();
    }
}

engine::Task<> ViewService::PlayView(ViewNames view, engine::CancellationToken token, bool closeCurrent) {
    if (view == ViewNames::InternetConnection && currentView_ == ViewNames::InternetConnection) {
        engine::Log::Info("[VIEW SERVICE] currentView: {}", ToString(currentView_));
        co_return;
    }
    IViewUnit& unit = GetViewUnit(view);
    // Set before the delay, so a second InternetConnection request during that wait is already
    // dropped by the check above.
    currentView_ = view;
    co_await engine::Delay(RequestDelay);
    if (closeCurrent && OpenedViewsIsExist()) co_await CloseCurrentView();
    // Asked again after the close, since a view closed just now must not make this opening count
    // as additional.
    if (OpenedViewsIsExist()) {
        OnAdditionalViewOpened.Raise(view);
    } else {
        OnViewOpened.Raise();
    }
    activeViews_.push_back(&unit);
    // Held back so that listeners get the closed event before the caller sees the exception.
    std::exception_ptr failure;
    try {
        co_await unit.Play(token);
    } catch (...) {
        failure = std::current_exception();
    }
    RaiseClosed(view);
    if (failure) std::rethrow_exception(failure);
}

// An exception from one showing leaves the loop, and the views after it are not played.
engine::Task<> ViewService::PlaySequence(std::vector<ViewNames> views, engine::CancellationToken token) {
    for (ViewNames view : views) co_await PlayView(view, token, true);
}

engine::Task<> ViewService::CloseCurrentView() {
    if (activeViews_.empty()) co_return;
    IViewUnit* unit = activeViews_.back();
    // Popped before the wait, so another CloseCurrentView during the Stop takes the unit below
    // instead of this one again.
    activeViews_.pop_back();
    ViewNames view = unit->View();
    std::exception_ptr failure;
    try {
        co_await unit->Stop();
    } catch (...) {
        failure = std::current_exception();
    }
    RaiseClosed(view);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace app
