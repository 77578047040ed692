#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens and callbacks on one timeline, a Tween like any other (loops, delay, ease over the
// whole timeline — linear unless set —, time scale, pause, await...). Build it in the frame it is made and
// before it first plays; adding to a sequence that has started throws std::logic_error, and so does adding
// a tween that has already started, has ended or is in another sequence.
//
// Playing it moves a playhead along the timeline: each tween is rendered at its own time once the playhead
// has reached its start (its start values are read then), so a later step on the same property wins, and a
// callback runs when the playhead passes it, in either direction (a Yoyo loop runs them again on the way
// back, in reverse order). A Restart loop puts every tween back to its start before the next pass. A nested
// tween's OnUpdate runs each time it is rendered and its OnComplete each time the playhead passes its end.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline so far.
    Sequence& Append(const Tween& tween);
    // At the start of the previous step.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit Sequence(Tween t) : Tween(std::move(t)) {}
    Sequence& Place(double time, const Tween& tween);
};

}  // namespace engine
