/*
 * Names the map screen that came into view as an analytics event. One enum value is held and
 * turned into text when the event is read.
 */
#pragma once
#include <cstdint>

#include "Common/EnumTable.h"
#include "Services/Analytics/AnalyticsEvent.h"

namespace app {

// The map scrolled to a screen.
class MainScreenViewEvent final : public AnalyticsEvent {
public:
// Source of both the enum and its texts; an entry such as pomsy_1 is reported under that very
// spelling.
#define BERRYLAND_MAIN_SCREEN_VALUES(X) \
    X(fribo_1) X(fribo_2) X(pomsy_1) X(pomsy_2) X(bedtime_story_1) X(bedtime_story_2) X(inProgressScreen)
    enum class Values : std::int32_t { BERRYLAND_MAIN_SCREEN_VALUES(BERRYLAND_ENUM_VALUE) };

    static constexpr const char* parameterName = "name";

    explicit MainScreenViewEvent(Values value) : value_(value) {}

    std::string Name() const override { return "main_screen_view"; }
    std::vector<AnalyticsParameter> Parameters() const override;
    std::string ParametersToString() const override;

private:
    Values value_;
};

template <>
struct EnumNames<MainScreenViewEvent::Values> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_MAIN_SCREEN_VALUES);
};

}  // namespace app
