#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps one event handler subscribed for its own lifetime; Reset() or destruction unsubscribes. Outliving
// the event is fine.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto f = std::exchange(unsubscribe_, nullptr)) f();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A multicast event. Raise() runs the handlers subscribed when it starts, in subscription order; a handler
// removed during a raise is not called after its removal, one added during a raise waits for the next raise.
// A handler's exception stops the raise and reaches the raiser.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes for as long as the caller keeps the returned id; remove with Unsubscribe(id).
    Id Add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{state_->nextId++, std::move(handler), true});
        state_->slots.push_back(slot);
        return slot->id;
    }

    void Unsubscribe(Id id) { Remove(*state_, id); }

    // Subscribes for the lifetime of the returned Subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Id id = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) Remove(*s, id);
        });
    }

    void Raise(Args... args) const {
        if (state_->slots.empty()) return;
        auto snapshot = state_->slots;
        for (auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t HandlerCount() const { return state_->slots.size(); }
    void Clear() {
        for (auto& s : state_->slots) s->alive = false;
        state_->slots.clear();
    }

private:
    struct Slot {
        Id id;
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        Id nextId = 1;
    };
    static void Remove(State& s, Id id) {
        for (auto it = s.slots.begin(); it != s.slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                s.slots.erase(it);
                return;
            }
        }
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
