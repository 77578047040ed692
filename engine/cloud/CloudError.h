#pragma once
#include <stdexcept>

namespace engine {

// A cloud operation that failed: a transport or HTTP error, a missing object, an object over the size
// limit, a stalled transfer, a file that could not be written. The message says which and where.
struct CloudError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
