#pragma once
#include <cstdint>

#include "engine/haptics/IHaptics.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

// Rumbles the first game controller that can rumble, else the first haptic device with a rumble effect;
// with neither, every call does nothing. Looks for the device on first use, not when made, so the scan of
// the input devices stays out of the app's start-up; closes it when destroyed.
class SdlHaptics final : public IHaptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Play(HapticPreset preset) override;
    void Emphasis(float amplitude, float frequency) override;
    bool HasDevice() {
        Open();
        return controller_ || haptic_;
    }

    // Motor strengths (0..1) and length of one pulse.
    struct Pulse {
        float low;
        float high;
        uint32_t milliseconds;
    };
    static Pulse PulseFor(HapticPreset preset);
    static Pulse PulseFor(float amplitude, float frequency);

private:
    void Open();
    void Rumble(const Pulse& pulse);

    _SDL_GameController* controller_ = nullptr;
    _SDL_Haptic* haptic_ = nullptr;
    bool opened_ = false;
    bool subsystems_ = false;
};

}  // namespace engine
