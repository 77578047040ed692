/*
 * Rethrows a forgotten task's exception to tell by its type whether to drop it as a cancellation
 * or log it.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine::detail {

// `error` must not be null; both callers in Task.h test it first.
void ReportUnobservedFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // Expected cancellation ends a forgotten task quietly.
    } catch (const std::exception& e) {
        Log::Error("Unhandled exception in a forgotten task: {}", e.what());
    } catch (...) {
        Log::Error("Unhandled exception in a forgotten task.");
    }
}

}  // namespace engine::detail
