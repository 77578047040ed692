#pragma once
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace app {

// The app's shared random generator, behind an interface so draws can be replayed from a seed. Integer
// ranges exclude their top, float ranges include both ends; every draw goes through Range(int, int), so a
// scripted generator replays floats too.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    // Uniform in [minInclusive, maxExclusive); needs maxExclusive > minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;

    // Uniform in [0, 1].
    virtual float Value() { return static_cast<float>(Range(0, FloatSteps + 1)) / static_cast<float>(FloatSteps); }

    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }

    // A uniform pick; throws std::invalid_argument on an empty list.
    template <class T>
    const T& Item(const std::vector<T>& items) {
        if (items.empty()) throw std::invalid_argument("random item of an empty list");
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }

private:
    static constexpr int FloatSteps = 1 << 24;
};

}  // namespace app
