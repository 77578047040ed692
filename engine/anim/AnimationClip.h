#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimJsonReader.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Timeline.h"

namespace engine {

// A named, timed set of timelines and events (events sorted by time). Rig animations and animator clips
// share it; they differ only in how timelines name their target and how events name what they call.
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    std::vector<Timeline> timelines;
    std::vector<AnimationEvent> events;

    enum class Kind {
        Rig,       // timelines: "part"; events: {"t", "name", "arg"?}
        Animator,  // timelines: "path"; events: {"t", "function", "arg"?}; may also say "loop"
    };
    // Reads {"duration", "timelines"?, "events"?} (plus "loop" for animator clips, read by the caller).
    static AnimationClip Parse(std::string name, const AnimJsonReader& r, Kind kind);
};

}  // namespace engine
