#pragma once
#include <cstdint>
#include <random>

#include "Services/ActivitySelecting/IRandomGenerator.h"

namespace app {

// A Mersenne Twister: the same seed gives the same draws.
class SeededRandomGenerator final : public IRandomGenerator {
public:
    explicit SeededRandomGenerator(uint32_t seed = std::random_device{}()) : engine_(seed) {}
    using IRandomGenerator::Range;
    int Range(int minInclusive, int maxExclusive) override {
        std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
        return d(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace app
