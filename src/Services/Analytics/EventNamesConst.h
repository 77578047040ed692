/*
 * Holds the onboarding event's name, which OnboardingScreenViewEvent returns from Name().
 */
#pragma once

namespace app {

struct EventNamesConst {
    static constexpr const char* OnboardingScreenView = "onboarding_screen_view";
};

}  // namespace app
