/*
 * Carries a cancellation from its source to the callbacks through one shared state, a flag and a
 * list of entries. Registering adds an entry and returns the handle that can withdraw it;
 * cancelling sets the flag, takes the list and calls the entries still alive. Linked sources and
 * timers are plain callbacks holding weak references, so they do not keep a source's state alive.
 */
#include "engine/tasks/CancellationToken.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

void CancellationRegistration::Dispose() {
    if (!entry_) return;
    // CancelShared may already have moved the list out of the state, where the erase below cannot
    // reach it; this flag is what stops its loop from calling the entry.
    entry_->alive = false;
    if (auto s = state_.lock()) {
        auto& v = s->entries;
        v.erase(std::remove(v.begin(), v.end(), entry_), v.end());
    }
    entry_.reset();
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    auto entry = std::make_shared<detail::CancelEntry>();
    entry->callback = std::move(callback);
    state_->entries.push_back(entry);
    return CancellationRegistration(state_, entry);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource::~CancellationTokenSource() = default;
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
    return CreateLinked(std::vector<CancellationToken>(parents));
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& parents) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancelState> weak = linked.state_;
    for (const auto& p : parents) {
        // A parent that is already cancelled runs the callback inside Register, so the remaining
        // parents need no link.
        if (linked.state_->cancelled) break;
        auto reg = p.Register([weak] {
            if (auto s = weak.lock()) {
                CancellationTokenSource::CancelShared(s);
            }
        });
        linked.links_.push_back(std::move(reg));
    }
    return linked;
}

void CancellationTokenSource::Cancel() {
    if (state_) CancelShared(state_);
}

void CancellationTokenSource::CancelShared(const std::shared_ptr<detail::CancelState>& state) {
    if (state->cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs immediately.
    state->cancelled = true;
    // Callbacks may dispose other registrations, which erases from the state's list; looping over
    // a local one keeps the iteration valid.
    auto entries = std::move(state->entries);
    state->entries.clear();
    for (auto& e : entries) {
        if (!e->alive) continue;
        e->alive = false;
        try {
            e->callback();
        } catch (const std::exception& ex) {
            Log::Error("A cancellation callback failed: {}", ex.what());
        } catch (...) {
            Log::Error("A cancellation callback failed.");
        }
    }
}

void CancellationTokenSource::CancelAfter(double seconds, TimeKind kind) {
    if (state_->cancelled) return;
    if (seconds <= 0) {
        Cancel();
        return;
    }
    std::weak_ptr<detail::CancelState> weak = state_;
    TaskScheduler::Current().AddTimer(seconds, kind, [weak] {
        if (auto s = weak.lock()) CancelShared(s);
    });
}

}  // namespace engine
