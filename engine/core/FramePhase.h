#pragma once

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase {
    Events,             // platform events, the main-thread queue
    Input,              // touches and keys for this frame
    Update,             // component updates
    TaskContinuations,  // delays, frame waits and condition waits that are due
    Tweens,
    FixedUpdate,        // run once per fixed step (collision and triggers)
    LateUpdate,
    EndOfFrame,         // deferred destroys
    Render,
    Count
};

}  // namespace engine
