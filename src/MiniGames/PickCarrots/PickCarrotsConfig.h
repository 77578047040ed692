#pragma once

namespace app {

// The carrot game's mode for the whole run. The onboarding switches it on before the carrot scene loads
// and off when its carrot step ends; the scene reads it while it lives, so it must not change meanwhile.
class PickCarrotsConfig {
public:
    int OnboardingItemsForFinishCount = 3;

    bool IsOnboardingConfig() const { return isOnboardingConfig_; }
    void SetIsOnboardingConfig(bool value) { isOnboardingConfig_ = value; }
    void SetOnboarding() { isOnboardingConfig_ = true; }
    void SetDefault() { isOnboardingConfig_ = false; }

private:
    bool isOnboardingConfig_ = false;
};

}  // namespace app
