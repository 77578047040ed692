/*
 * Names the onboarding step reached as an analytics event. It holds one enum value, while the
 * event's own name comes from the shared constant in EventNamesConst.
 */
#pragma once
#include <cstdint>

#include "Common/EnumTable.h"
#include "Services/Analytics/AnalyticsEvent.h"
#include "Services/Analytics/EventNamesConst.h"

namespace app {

// One step of the first-run onboarding.
class OnboardingScreenViewEvent final : public AnalyticsEvent {
public:
// Both the enum and the reported texts come from this list, so a step is added or renamed here
// alone, and a rename changes what is sent.
#define BERRYLAND_ONBOARDING_SCREEN_VALUES(X) \
    X(welcome_screen) X(cartoon_screen) X(minigames_screen) X(carrot_game) X(bedtime_screen)
    enum class Values : std::int32_t { BERRYLAND_ONBOARDING_SCREEN_VALUES(BERRYLAND_ENUM_VALUE) };

    static constexpr const char* parameterName = "name";

    explicit OnboardingScreenViewEvent(Values value) : value_(value) {}

    std::string Name() const override { return EventNamesConst::OnboardingScreenView; }
    std::vector<AnalyticsParameter> Parameters() const override;
    std::string ParametersToString() const override;

private:
    Values value_;
};

template <>
struct EnumNames<OnboardingScreenViewEvent::Values> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_ONBOARDING_SCREEN_VALUES);
};

}  // namespace app
