#pragma once
#include <cstdint>
#include <random>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/core/Random.h"

namespace app {

// The app's generator, on the engine's random source: the same seed gives the same draws. Seed() restarts
// the draws, so a test can replay the project-wide generator. An empty or reversed integer range gives its
// lower end.
class SeededRandomGenerator final : public IRandomGenerator {
public:
    explicit SeededRandomGenerator(uint32_t seed = std::random_device{}()) : random_(seed) {}
    using IRandomGenerator::Range;
    int Range(int minInclusive, int maxExclusive) override { return random_.Range(minInclusive, maxExclusive); }

    void Seed(uint32_t seed) { random_.Seed(seed); }

private:
    engine::Random random_;
};

}  // namespace app
