/*
 * Converts the session record to and from JSON. The JSON library finds both functions by
 * argument-dependent lookup, so they must stay in the record's namespace; SavedValue reaches them
 * that way. An exception from the read makes ISaveLoadService's Load return the caller's default
 * for the whole record, not just for the bad field.
 */
#include "Services/SessionInfo/SessionInfoData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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
        // An edited counter beyond the 32-bit range saturates instead of wrapping round.
        constexpr auto Low = std::numeric_limits<std::int32_t>::min();
        constexpr auto High = std::numeric_limits<std::int32_t>::max();
        // The parser stores non-negative integers as unsigned. Comparing them as such keeps values
        // above the signed 64-bit range from turning negative: 3000000000 becomes 2147483647.
        if (it->is_number_unsigned()) {
            data.Number = static_cast<std::int32_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), High));
        } else {
            // Negative numbers arrive here: -3000000000 becomes -2147483648.
            data.Number = static_cast<std::int32_t>(std::clamp<std::int64_t>(it->get<std::int64_t>(), Low, High));
        }
    }
    if (auto it = j.find("isOnboardingCompleted"); it != j.end()) {
        if (!it->is_boolean()) throw std::invalid_argument("isOnboardingCompleted is not a bool");
        data.isOnboardingCompleted = it->get<bool>();
    }
}

}  // namespace app
