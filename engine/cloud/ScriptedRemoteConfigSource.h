#pragma once
#include <deque>
#include <string>

#include "engine/cloud/IRemoteConfigSource.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

// A source for tests: each attempt takes the next scripted outcome (values or a failure), answering on the
// next frame; with nothing left it fails. Counts attempts.
class ScriptedRemoteConfigSource final : public IRemoteConfigSource {
public:
    explicit ScriptedRemoteConfigSource(MainThreadQueue& queue);
    void Succeed(Values values);
    void Fail(std::string message);
    int Attempts() const { return attempts_; }
    void Fetch(Done done) override;

private:
    struct Step {
        Values values;
        std::string failure;
    };
    MainThreadQueue* queue_;
    std::deque<Step> script_;
    int attempts_ = 0;
};

}  // namespace engine
