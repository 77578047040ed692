#pragma once
#include <cstdint>
#include <random>

namespace engine {

// A seedable source of uniform random numbers (a Mersenne Twister): the same seed gives the same draws.
// Integer ranges exclude their top, float ranges include both ends; an empty or reversed integer range
// gives its lower end. A float is drawn as one integer draw over 2^24 + 1 evenly spaced steps, so both of
// its ends have a real chance. Not thread-safe: one per user.
class Random {
public:
    explicit Random(uint32_t seed = std::random_device{}()) : engine_(seed) {}

    void Seed(uint32_t seed) { engine_.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; both ends can come out.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();

    static constexpr int FloatSteps = 1 << 24;

private:
    std::mt19937 engine_;
};

}  // namespace engine
