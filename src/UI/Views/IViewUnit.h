#pragma once
#include "UI/Views/ViewNames.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Plays the showings of one view. Play completes when the showing has ended (the view closed or its object
// gone), fails with OperationCanceled when the token fires, and with the creation's error when the view
// could not be made; in every case the showing is over afterwards (IsPlaying false, the view destroyed).
class IViewUnit {
public:
    virtual ~IViewUnit() = default;
    virtual ViewNames View() const = 0;
    // True from the start of a showing until its end.
    virtual bool IsPlaying() const = 0;
    // True while the unit holds a view object that still exists.
    virtual bool ViewOpened() const = 0;
    virtual engine::Task<> Play(engine::CancellationToken token) = 0;
    // Closes the current showing and completes once it has ended.
    virtual engine::Task<> Stop() = 0;
};

}  // namespace app
