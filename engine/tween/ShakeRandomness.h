#pragma once

namespace engine {

// How a shake picks its directions. Full: each step turns about 180 degrees from the previous one, give or
// take the randomness, so the direction can wander. Harmonic: each step lies on the opposite side of the
// first direction, give or take half the randomness, so the shake stays balanced about one axis.
enum class ShakeRandomness { Full, Harmonic };

}  // namespace engine
