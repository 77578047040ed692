#pragma once
#include "engine/device/IReachabilityProbe.h"

namespace engine {

// A probe whose answer the test sets; counts how often it was asked.
class ScriptedReachabilityProbe final : public IReachabilityProbe {
public:
    explicit ScriptedReachabilityProbe(bool reachable = true) : reachable_(reachable) {}
    bool IsReachable() override {
        ++asked_;
        return reachable_;
    }
    void Set(bool reachable) { reachable_ = reachable; }
    int Asked() const { return asked_; }

private:
    bool reachable_;
    int asked_ = 0;
};

}  // namespace engine
