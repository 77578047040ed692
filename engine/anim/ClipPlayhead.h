#pragma once
#include <functional>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Turns play time into clip time and finds what a clip passes as play time moves on. Play time counts from
// 0 at the start and grows without wrapping; a looping clip repeats every `duration`.
class ClipPlayhead {
public:
    // The clip time shown at `playTime`: wrapped when looping, held at the end otherwise.
    static float ClipTime(const AnimationClip& clip, bool loop, double playTime);

    // Reports, in time order, each event and each cycle end (`onComplete`) with a play time in (from, to];
    // a negative `from` means "not started", so events at 0 are reported. An event at the very end of a
    // looping clip comes before that cycle's completion, an event at 0 after it: each fires once per loop.
    // A callback returning false stops the walk (its owner was replaced); then Walk returns false.
    static bool Walk(const AnimationClip& clip, bool loop, double from, double to,
                     const std::function<bool(const AnimationEvent&)>& onEvent,
                     const std::function<bool()>& onComplete);
};

}  // namespace engine
