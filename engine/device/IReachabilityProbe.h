#pragma once

namespace engine {

// Answers "can the network services be reached now?". Called from the main thread, possibly every frame:
// an implementation answers from what it already knows and never blocks.
class IReachabilityProbe {
public:
    virtual ~IReachabilityProbe() = default;
    virtual bool IsReachable() = 0;
};

}  // namespace engine
