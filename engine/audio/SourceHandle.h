#pragma once
#include <cstdint>

namespace engine {

// Names one pooled mixer source. The generation changes when the source goes back to the pool, so a handle
// kept past its release is stale and every operation through it does nothing. The default handle is stale.
struct SourceHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(SourceHandle, SourceHandle) = default;
};

}  // namespace engine
