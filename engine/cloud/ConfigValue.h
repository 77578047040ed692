#pragma once
#include <string>

namespace engine {

// Where a remote-configuration value came from: a fetched and activated remote value, a default set by the
// app, or neither (Static: the key is unknown and the value is empty).
enum class ConfigValueSource { Static, Default, Remote };

const char* ToString(ConfigValueSource source);

struct ConfigValue {
    std::string value;
    ConfigValueSource source = ConfigValueSource::Static;
};

}  // namespace engine
