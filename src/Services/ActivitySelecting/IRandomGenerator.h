#pragma once

namespace app {

// The app's shared random generator, behind an interface so draws can be replayed from a seed.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    // Uniform in [minInclusive, maxExclusive); needs maxExclusive > minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace app
