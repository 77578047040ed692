#pragma once
#include <stdexcept>

namespace app {

// A clip that cannot be shown: its file is missing, broken or cannot be decoded. The message names it.
struct VideoClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace app
