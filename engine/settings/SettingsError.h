#pragma once
#include <stdexcept>

namespace engine {

// A settings file or a command line that cannot be used: an unknown flag or key, a missing or malformed
// value. The message names the flag or key and says what was expected.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
