#include "Services/SessionInfo/SessionInfoData.h"

#include <stdexcept>

namespace app {

void to_json(nlohmann::ordered_json& j, const SessionInfoData& data) {
    j = nlohmann::ordered_json::object();
    j["Number"] = data.Number;
    j["isOnboardingCompleted"] = data.isOnboardingCompleted;
}

void from_json(const nlohmann::ordered_json& j, SessionInfoData& data) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    if (auto it = j.find("Number"); it != j.end()) {
        if (!it->is_number_integer()) throw std::invalid_argument("Number is not an integer");
        data.Number = it->get<std::int32_t>();
    }
    if (auto it = j.find("isOnboardingCompleted"); it != j.end()) {
        if (!it->is_boolean()) throw std::invalid_argument("isOnboardingCompleted is not a bool");
        data.isOnboardingCompleted = it->get<bool>();
    }
}

}  // namespace app
