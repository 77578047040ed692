#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A sound file that is missing or cannot be decoded. The message names the file and the reason.
class AudioLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
