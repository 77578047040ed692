#pragma once
#include <vector>

#include "UI/Views/IViewUnit.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class DiContainer;
}

namespace app {

// Shows the pop-up views by name. A request sets CurrentView, waits 0.1 s of game time, closes the view on
// top when asked to, raises OnViewOpened (OnAdditionalViewOpened when another view is playing), plays the
// view's unit and, when the showing ends, raises OnViewClosed (OnAdditionalViewClosed while another view
// still plays). The closed event follows every opened one, also when the showing fails or is cancelled, so
// listeners that pause on OnViewOpened always resume. A name without a unit fails before anything happens.
// CurrentView is reset to None by any view's Close(), not when a view shown on top ends.
class ViewService {
public:
    using Inject = engine::Deps<engine::DiContainer>;

    // Takes every IViewUnit bound in the container, in binding order.
    explicit ViewService(engine::DiContainer& container);
    explicit ViewService(std::vector<IViewUnit*> units);

    engine::Task<> PlayView(ViewNames view, engine::CancellationToken token = {}, bool closeCurrent = true);
    // Each view in turn, each closing the one before.
    engine::Task<> PlaySequence(std::vector<ViewNames> views, engine::CancellationToken token = {});
    // Stops the unit pushed last (its showing may have ended already) and raises its closed event.
    engine::Task<> CloseCurrentView();
    // True while some unit that was played still plays.
    bool OpenedViewsIsExist() const;

    ViewNames CurrentView() const { return currentView_; }
    void SetCurrentView(ViewNames view) { currentView_ = view; }

    engine::Event<> OnViewOpened;
    engine::Event<> OnViewClosed;
    engine::Event<ViewNames> OnAdditionalViewOpened;
    engine::Event<ViewNames> OnAdditionalViewClosed;

private:
    // Throws std::invalid_argument when no unit plays `view`.
    IViewUnit& GetViewUnit(ViewNames view) const;
    void RaiseClosed(ViewNames view);

    std::vector<IViewUnit*> viewUnits_;
    std::vector<IViewUnit*> activeViews_;  // a stack; popped only by CloseCurrentView
    ViewNames currentView_ = ViewNames::None;
};

}  // namespace app
