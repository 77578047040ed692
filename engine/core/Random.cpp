/*
 * Derives every draw from one integer draw on the seeded engine.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one; the check above keeps it from
    // going below the minimum.
    std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
    return draw(engine_);
}

float Random::Value() {
    return static_cast<float>(Range(0, FloatSteps + 1)) / static_cast<float>(FloatSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
