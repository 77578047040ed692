/*
 * Turns an entry's completion event into an awaitable task through a CompletionSource that the
 * handler completes.
 */
#include "engine/anim/WaitForCompletion.h"

#include <stdexcept>

#include "engine/tasks/CompletionSource.h"

namespace engine {

// The entry is taken by value, so the coroutine keeps it alive while waiting, even after its track
// lets go of it.
Task<> WaitForCompletion(std::shared_ptr<TrackEntry> entry, CancellationToken token) {
    if (!entry) throw std::invalid_argument("WaitForCompletion needs a track entry");
    token.ThrowIfCancellationRequested();
    if (entry->IsComplete()) co_return;
    CompletionSource<> done;
    // Declared after the source, so it is destroyed first and the handler's reference to the
    // source never outlives it.
    Subscription completed = entry->OnComplete.Subscribe([&done](TrackEntry&) { done.TrySetResult(); });
    auto wait = done.Wait(token);
    co_await wait;
}

}  // namespace engine
