/*
 * Writes the cartoon and state by enum name, as parameters or as two text lines, the last without
 * a closing newline.
 */
#include "Services/Analytics/CartoonScreenActionEvent.h"

namespace app {

std::vector<AnalyticsParameter> CartoonScreenActionEvent::Parameters() const {
    return {{NameParameter, std::string(ToString(cartoon_))}, {StateParameter, std::string(ToString(state_))}};
}

std::string CartoonScreenActionEvent::ParametersToString() const {
    return std::string("name: ") + std::string(ToString(cartoon_)) + "\nstate: " + std::string(ToString(state_));
}

}  // namespace app
