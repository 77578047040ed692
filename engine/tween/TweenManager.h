#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class TweenCore;
enum class TweenEnd;
}  // namespace detail

// The runtime service that owns and drives every tween, in the frame's Tweens phase (after components and
// task continuations), each on scaled or unscaled time. Tweens advance in creation order, so when two write
// one property the later one wins. A tween made before the phase is advanced by that frame's delta; one made
// inside it (from a callback or a resumed awaiter) starts on the next frame. A tween whose target (or, for a
// sequence, any nested tween's target) has been destroyed is killed quietly at its next step: no setter, no
// callbacks, its awaiters end cancelled. Tweens keep running on inactive objects. At shutdown every tween is
// dropped the same way.
class TweenManager : public std::enable_shared_from_this<TweenManager> {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current() { return Runtime::Current().Service<TweenManager>(); }

    // Seeds the randomness of shakes (for repeatable runs).
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }
    std::mt19937& Random() { return random_; }

    // Tweens alive and not nested in a sequence (playing or paused).
    size_t ActiveCount() const;
    // Kills (or completes) every top-level tween whose target is `target`; returns how many.
    int KillTweensOf(const Object& target, bool complete = false);

    // Used by the handles and factories.
    Tween Add(std::unique_ptr<detail::TweenCore> core);
    detail::TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
    Tween HandleOf(const detail::TweenCore& core);
    // Moves a fresh top-level tween out of the active list, for a sequence to own.
    std::unique_ptr<detail::TweenCore> TakeForSequence(detail::TweenCore& core);
    void Kill(detail::TweenCore& core, bool complete);
    void Complete(detail::TweenCore& core);

private:
    struct Slot {
        detail::TweenCore* core = nullptr;
        uint32_t generation = 1;
    };
    void Tick();
    void Advance(detail::TweenCore& core, double delta);
    void Finish(detail::TweenCore& core, detail::TweenEnd why);
    void Release(detail::TweenCore& core);
    void Compact();
    void Shutdown();

    Runtime& runtime_;
    Runtime::PhaseId phase_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<detail::TweenCore>> active_;
    std::vector<std::unique_ptr<detail::TweenCore>> graveyard_;
    std::mt19937 random_;
    bool shuttingDown_ = false;
};

}  // namespace engine
