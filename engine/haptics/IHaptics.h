#pragma once
#include "engine/haptics/HapticPreset.h"

namespace engine {

// Haptic feedback. Calls never fail and never block; without a device they do nothing. Main thread.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPreset preset) = 0;
    // A short pulse; `amplitude` and `frequency` are clamped to 0..1 (frequency 0 is the deepest).
    virtual void Emphasis(float amplitude, float frequency) = 0;
};

}  // namespace engine
