#pragma once
#include <cstdint>

namespace engine {

// Frame timing. `deltaTime` and `time` follow `timeScale`; the unscaled ones follow the clock. Updated once
// per frame by the runtime before any update runs.
class Time {
public:
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    uint64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // Longest real step taken in one frame, so a stall (a debugger, a slow disk) does not jump the game.
    float maximumDeltaTime = 1.0f / 3.0f;

    void BeginFrame(double unscaledStep) {
        if (unscaledStep < 0.0) unscaledStep = 0.0;
        if (unscaledStep > maximumDeltaTime) unscaledStep = maximumDeltaTime;
        unscaledDeltaTime = static_cast<float>(unscaledStep);
        deltaTime = static_cast<float>(unscaledStep * timeScale);
        unscaledTime += unscaledStep;
        time += unscaledStep * timeScale;
        ++frameCount;
    }
};

}  // namespace engine
