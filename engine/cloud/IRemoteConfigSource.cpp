/*
 * Turns the text of a fetched configuration into a flat map of strings.
 */
#include "engine/cloud/IRemoteConfigSource.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/cloud/CloudError.h"

namespace engine {

IRemoteConfigSource::Values ParseRemoteConfigValues(const std::string& text, const std::string& origin) {
    // With exceptions switched off, malformed text comes back as a discarded value, so it shares
    // the CloudError below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw CloudError(fmt::format("Remote configuration {} is not a JSON object", origin));
    IRemoteConfigSource::Values values;
    // The string "on" is stored without quotes, while 3 becomes "3" and a nested object stays one
    // JSON text.
    for (auto& [k, v] : j.items()) values[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return values;
}

}  // namespace engine
