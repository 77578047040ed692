#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/tasks/TimeKind.h"

namespace engine {

namespace detail {
struct CancelEntry {
    std::function<void()> callback;
    bool alive = true;
};
struct CancelState {
    bool cancelled = false;
    std::vector<std::shared_ptr<CancelEntry>> entries;
};
}  // namespace detail

// Keeps a cancellation callback registered while it lives. Destroying it, even from inside the callbacks
// of a running cancellation, guarantees the callback will not run afterwards.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::shared_ptr<detail::CancelEntry> entry)
        : state_(std::move(state)), entry_(std::move(entry)) {}
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
        if (this != &o) {
            Dispose();
            state_ = std::move(o.state_);
            entry_ = std::move(o.entry_);
        }
        return *this;
    }
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    std::weak_ptr<detail::CancelState> state_;
    std::shared_ptr<detail::CancelEntry> entry_;
};

// A view on a cancellation source. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    // Throws OperationCanceled when cancelled.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when the token is cancelled; at once if it already is.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

// Owns one cancellation. Cancel() runs the registered callbacks in registration order, once; a callback's
// exception is logged and the rest still run. Destroying the source does not cancel its tokens.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is also cancelled when any of `parents` is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& parents);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    void Cancel();
    // Cancels after `seconds` of game time (or real time); needs a running engine runtime.
    void CancelAfter(double seconds, TimeKind kind = TimeKind::Scaled);

private:
    static void CancelShared(const std::shared_ptr<detail::CancelState>& state);

    std::shared_ptr<detail::CancelState> state_;
    std::vector<CancellationRegistration> links_;
};

}  // namespace engine
