#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

namespace app {

// The session record: how often the app has started and whether the onboarding was completed.
struct SessionInfoData {
    std::int32_t Number = 0;
    bool isOnboardingCompleted = false;
};

// Fields in declaration order; a field missing from the text keeps its initial value, unknown names are
// ignored, a field of the wrong type fails the read.
void to_json(nlohmann::ordered_json& j, const SessionInfoData& data);
void from_json(const nlohmann::ordered_json& j, SessionInfoData& data);

}  // namespace app
