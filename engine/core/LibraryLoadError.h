#pragma once
#include <stdexcept>

namespace engine {

// A shared library the engine loads at run time could not be opened, or lacks a function it needs. The
// message names the library (and the function), and says what the loader reported.
struct LibraryLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
