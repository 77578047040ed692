#pragma once
#include <memory>

#include "engine/anim/TrackEntry.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

// Completes at the entry's first completion (at once if it has completed already). An entry replaced
// before it completes never completes, so pass a token that ends with the owner (a scene's lifetime, a
// component's DestroyToken); cancelling it ends the wait with OperationCanceled.
Task<> WaitForCompletion(std::shared_ptr<TrackEntry> entry, CancellationToken token = {});

}  // namespace engine
