#pragma once
#include <string>
#include <vector>

#include "engine/haptics/IHaptics.h"

namespace engine {

// Records what was asked, as "Light" or "Emphasis(0.5,0.2)", for tests.
class RecordingHaptics final : public IHaptics {
public:
    void Play(HapticPreset preset) override { calls.emplace_back(ToString(preset)); }
    void Emphasis(float amplitude, float frequency) override;
    std::vector<std::string> calls;
};

}  // namespace engine
