/*
 * Reports the onboarding step's name as the event's single parameter, or as one line of text.
 */
#include "Services/Analytics/OnboardingScreenViewEvent.h"

namespace app {

std::vector<AnalyticsParameter> OnboardingScreenViewEvent::Parameters() const {
    return {{parameterName, std::string(ToString(value_))}};
}

std::string OnboardingScreenViewEvent::ParametersToString() const {
    return std::string("name: ") + std::string(ToString(value_));
}

}  // namespace app
