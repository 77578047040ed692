/*
 * Gives the tapped object's name and the screen index as parameters or as text.
 */
#include "Services/Analytics/InteractiveObjectActionEvent.h"

namespace app {

std::vector<AnalyticsParameter> InteractiveObjectActionEvent::Parameters() const {
    // The index stays an integer here; ParametersToString writes 2 as "screen_number: 2".
    return {{NameParameter, std::string(ToString(value_))},
            {ScreenNumberParameter, static_cast<int64_t>(screenNumber_)}};
}

std::string InteractiveObjectActionEvent::ParametersToString() const {
    return std::string("name: ") + std::string(ToString(value_)) + "\nscreen_number: " + std::to_string(screenNumber_);
}

}  // namespace app
