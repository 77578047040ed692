#include "Debugging/DeveloperActionButton.h"

namespace app {

engine::Task<> DeveloperActionButton::DoClickAction() {
    if (!action) co_return;
    // Inside the coroutine, so an action that throws before it returns its task fails this task instead.
    engine::Task<> task = action();
    co_await task;
}

}  // namespace app
