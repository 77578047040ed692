#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

// A timeline of tweens and callbacks. Each render moves a playhead from where it was to the new time and
// touches what lies on the way, in timeline order (backwards in reverse order): a tween is rendered at its
// own clamped time once the playhead has reached its start, so later steps on the same property win; a
// callback fires when the playhead passes it, in either direction. A Restart loop rewinds every tween to its
// start (last to first, no callbacks) before the next pass. The sequence's ease maps its whole timeline.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Adds `tween` with its own delay counted from `at`; its loops play once per pass (forever reads as once).
    void AddTween(double at, std::unique_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);
    // Where Join puts the next step: the start of the last one added.
    double lastStart = 0.0;

    bool TargetsAlive() const override;
    void MarkDead(const std::function<void(TweenCore&)>& release) override;

protected:
    void Render(int64_t loop, double pos) override;

private:
    struct Item {
        double start = 0.0;
        double span = 0.0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    void Insert(Item item);
    double Local(int64_t loop, double pos) const { return duration * Eased(LoopProgress(loop, pos)); }
    // Moves the playhead; `inclusive` also counts what lies exactly at `from`.
    void Traverse(double from, double to, bool inclusive, bool fire);
    bool Stopped() { return Root().dead; }

    std::vector<Item> items_;
    int64_t loop_ = -1;
    double local_ = 0.0;
    bool inclusive_ = true;
};

}  // namespace engine::detail
