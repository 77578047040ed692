#pragma once
#include "MiniGames/MiniGameNames.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace app {

// The one piece of a game scene the rest of the app talks to: the close button listens to OnFinished, the
// developer panel calls Finish and Close.
class IMiniGameLifeCycle {
public:
    virtual ~IMiniGameLifeCycle() = default;

    virtual MiniGameNames GameName() const = 0;
    virtual engine::Event<>& OnStarted() = 0;
    virtual engine::Event<>& OnFinished() = 0;
    virtual engine::Event<>& OnClosed() = 0;

    virtual engine::Task<> Start() = 0;
    virtual engine::Task<> Finish() = 0;
    virtual engine::Task<> Close() = 0;
    virtual engine::Task<> Pause() = 0;
    virtual engine::Task<> Resume() = 0;
};

}  // namespace app
