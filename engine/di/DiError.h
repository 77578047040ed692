#pragma once
#include <stdexcept>

namespace engine {

// A misconfigured container: a missing or ambiguous binding, a dependency cycle, a binding made after the
// container started its hooks. The message names the types involved, demangled.
struct DiError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
