/*
 * Turns presets and emphasis values into two-motor pulses and plays them on one SDL device. Play
 * and Emphasis go through PulseFor to Rumble, which calls Open first, so the device search happens
 * on the first pulse or HasDevice call. Open keeps at most one of controller_ and haptic_, and the
 * destructor releases what it acquired.
 */
#include "engine/haptics/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlHaptics::SdlHaptics() = default;

void SdlHaptics::Open() {
    if (opened_) return;
    // Set before the search, so it runs once per object even when SDL fails to start or no device
    // is found.
    opened_ = true;
    subsystems_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
    if (!subsystems_) return;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            controller_ = c;
        } else if (c) {
            SDL_GameControllerClose(c);
        }
    }
    for (int i = 0; i < SDL_NumHaptics() && !controller_ && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        // SDL needs a successful rumble init before SDL_HapticRumblePlay, so a device that fails
        // it is closed and the next is tried.
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
}

SdlHaptics::~SdlHaptics() {
    // Devices are closed before their subsystems quit.
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystems_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

SdlHaptics::Pulse SdlHaptics::PulseFor(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success: return {0.35f, 0.70f, 120};
        case HapticPreset::Warning: return {0.70f, 0.40f, 180};
        case HapticPreset::Selection: return {0.0f, 0.30f, 25};
        case HapticPreset::Light: return {0.10f, 0.35f, 35};
        case HapticPreset::Soft: return {0.30f, 0.10f, 50};
        case HapticPreset::Medium: return {0.50f, 0.50f, 60};
    }
    return {0.0f, 0.0f, 0};
}

// Emphasis(0.5, 0.2) gives low 0.4, high 0.1 for 80 ms.
SdlHaptics::Pulse SdlHaptics::PulseFor(float amplitude, float frequency) {
    float a = std::clamp(amplitude, 0.0f, 1.0f);
    float f = std::clamp(frequency, 0.0f, 1.0f);
    // The low motor carries the deep part of the pulse and the high motor the sharp part.
    return {a * (1.0f - f), a * f, 80};
}

void SdlHaptics::Play(HapticPreset preset) { Rumble(PulseFor(preset)); }

void SdlHaptics::Emphasis(float amplitude, float frequency) { Rumble(PulseFor(amplitude, frequency)); }

void SdlHaptics::Rumble(const Pulse& p) {
    Open();
    if (controller_) {
        SDL_GameControllerRumble(controller_, static_cast<Uint16>(p.low * 0xFFFF), static_cast<Uint16>(p.high * 0xFFFF),
                                 p.milliseconds);
    } else if (haptic_) {
        // This call takes one strength, so the stronger motor wins: Success plays at 0.70 for 120
        // ms.
        SDL_HapticRumblePlay(haptic_, std::max(p.low, p.high), p.milliseconds);
    }
}

}  // namespace engine
