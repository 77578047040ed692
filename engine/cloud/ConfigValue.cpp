/*
 * Gives each source a fixed name for display, and "?" for a value outside the enum.
 */
#include "engine/cloud/ConfigValue.h"

namespace engine {

const char* ToString(ConfigValueSource source) {
    switch (source) {
        case ConfigValueSource::Static: return "Static";
        case ConfigValueSource::Default: return "Default";
        case ConfigValueSource::Remote: return "Remote";
    }
    return "?";
}

}  // namespace engine
