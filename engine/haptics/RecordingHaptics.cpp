/*
 * Records an emphasis after clamping both values to 0..1, so an amplitude of 2 is logged as 1.
 */
#include "engine/haptics/RecordingHaptics.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

void RecordingHaptics::Emphasis(float amplitude, float frequency) {
    calls.push_back(
        fmt::format("Emphasis({},{})", std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f)));
}

}  // namespace engine
