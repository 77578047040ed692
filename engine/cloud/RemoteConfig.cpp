/*
 * Values move through three maps in one State: a fetch fills `fetched`, Activate moves that into
 * `active`, and lookups try `active` before `defaults`. Fetch links the source's callback to the
 * returned task through a CompletionSource, and the task updates State when the answer arrives.
 * State is shared so that a pending task can finish without the RemoteConfig object.
 */
#include "engine/cloud/RemoteConfig.h"

#include <set>

#include "engine/cloud/CloudError.h"
#include "engine/tasks/CompletionSource.h"

namespace engine {

struct RemoteConfig::State {
    const Clock* clock;
    Values defaults;
    Values active;
    std::optional<Values> fetched;  // fetched and not yet activated
    FetchStatus status = FetchStatus::NoFetchYet;
    std::optional<std::chrono::system_clock::time_point> fetchTime;
    // Negative means no fetch has succeeded yet, so Fetch cannot answer from the cache.
    double lastSuccess = -1.0;  // on `clock`
};

namespace {

Task<> Completed() { co_return; }

// Parameters are taken by value because the coroutine outlives the Fetch call that made it and
// must own what it uses.
Task<> AwaitFetch(std::shared_ptr<RemoteConfig::State> state,
                  std::shared_ptr<CompletionSource<RemoteConfig::Values>> source, CancellationToken token) {
    RemoteConfig::Values values;
    try {
        values = co_await source->Wait(token);
    } catch (const OperationCanceled&) {
        // Cancellation is not a failure: the status and the values fetched earlier stay as they
        // were.
        throw;
    } catch (...) {
        // `lastSuccess` is left alone, so the cache period still runs from the last good fetch.
        state->status = FetchStatus::Failure;
        throw;
    }
    // Replaces an earlier result that was never activated.
    state->fetched = std::move(values);
    state->status = FetchStatus::Success;
    state->fetchTime = std::chrono::system_clock::now();
    state->lastSuccess = state->clock->Now();
}

}  // namespace

const char* ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet: return "NoFetchYet";
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
    }
    return "?";
}

RemoteConfig::RemoteConfig(std::unique_ptr<IRemoteConfigSource> source, const Clock& clock)
    : source_(std::move(source)), state_(std::make_shared<State>()) {
    state_->clock = &clock;
}

void RemoteConfig::SetDefaults(Values defaults) { state_->defaults = std::move(defaults); }

Task<> RemoteConfig::Fetch(double cacheExpirationSeconds, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // With 600 s and a success at 100, a call at 650 is answered from the cache (550 < 600), while
    // one at 700 asks the source again.
    if (state_->lastSuccess >= 0.0 && state_->clock->Now() - state_->lastSuccess < cacheExpirationSeconds) {
        // Overwrites a Failure left by a later attempt, since this call did succeed.
        state_->status = FetchStatus::Success;
        return Completed();
    }
    auto source = std::make_shared<CompletionSource<Values>>();
    // The source gets only a weak reference. The task owns the CompletionSource, so an answer that
    // comes after the task is gone is dropped.
    std::weak_ptr<CompletionSource<Values>> weak = source;
    source_->Fetch([weak](std::exception_ptr error, Values values) {
        auto s = weak.lock();
        if (!s) return;
        if (error)
            s->TrySetException(error);
        else
            s->TrySetResult(std::move(values));
    });
    return AwaitFetch(state_, std::move(source), std::move(token));
}

FetchStatus RemoteConfig::LastFetchStatus() const { return state_->status; }

std::optional<std::chrono::system_clock::time_point> RemoteConfig::FetchTime() const { return state_->fetchTime; }

bool RemoteConfig::Activate() {
    if (!state_->fetched) return false;
    // Replaces the whole map: a key absent from the new values falls back to its default.
    state_->active = std::move(*state_->fetched);
    // A moved-from optional still holds a value; without the reset a second call would activate an
    // emptied map.
    state_->fetched.reset();
    return true;
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::set<std::string> keys;
    for (auto& [k, v] : state_->defaults) keys.insert(k);
    for (auto& [k, v] : state_->active) keys.insert(k);
    return {keys.begin(), keys.end()};
}

// Values fetched but not activated are not consulted. For an unknown key the Static source tells
// the caller that the text is not a configured value.
ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    if (auto it = state_->active.find(key); it != state_->active.end()) return {it->second, ConfigValueSource::Remote};
    if (auto it = state_->defaults.find(key); it != state_->defaults.end())
        return {it->second, ConfigValueSource::Default};
    return {"", ConfigValueSource::Static};
}

}  // namespace engine
