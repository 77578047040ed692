#pragma once

namespace engine {

// How a looping tween starts its next loop: Restart jumps back to the start values; Yoyo plays the loop
// backwards, so an even loop count ends where it began.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
