/*
 * Plays back a queue of prepared outcomes, one for each Fetch, and answers through the main-thread
 * queue as a real source would.
 */
#include "engine/cloud/ScriptedRemoteConfigSource.h"

#include "engine/cloud/CloudError.h"

namespace engine {

ScriptedRemoteConfigSource::ScriptedRemoteConfigSource(MainThreadQueue& queue) : queue_(&queue) {}

void ScriptedRemoteConfigSource::Succeed(Values values) { script_.push_back({std::move(values), ""}); }

void ScriptedRemoteConfigSource::Fail(std::string message) { script_.push_back({{}, std::move(message)}); }

void ScriptedRemoteConfigSource::Fetch(Done done) {
    ++attempts_;
    // Stands as the outcome when the script has run out; otherwise the front step replaces it.
    Step step{{}, "no scripted result left"};
    if (!script_.empty()) {
        step = std::move(script_.front());
        script_.pop_front();
    }
    std::exception_ptr error = step.failure.empty() ? nullptr : std::make_exception_ptr(CloudError(step.failure));
    // Posted rather than called, because `done` must not run inside Fetch.
    queue_->Post([done = std::move(done), error, values = std::move(step.values)]() mutable {
        done(error, std::move(values));
    });
}

}  // namespace engine
