#pragma once
#include <cstdint>

namespace engine {

// Names one output bus of the mixer. Bus 0 is the master bus every mixer has.
struct AudioBusId {
    uint32_t value = 0;
    friend bool operator==(AudioBusId, AudioBusId) = default;
};

}  // namespace engine
