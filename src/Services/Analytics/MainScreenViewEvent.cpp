/*
 * Reports the screen's name as the event's single parameter, or as one line of text.
 */
#include "Services/Analytics/MainScreenViewEvent.h"

namespace app {

std::vector<AnalyticsParameter> MainScreenViewEvent::Parameters() const {
    return {{parameterName, std::string(ToString(value_))}};
}

std::string MainScreenViewEvent::ParametersToString() const { return std::string("name: ") + std::string(ToString(value_)); }

}  // namespace app
