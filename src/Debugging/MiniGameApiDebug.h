#pragma once
#include "MiniGames/IMiniGameLifeCycle.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// Ends the running game by hand: Finish and Close call those of the game scene's life cycle, so it lives in
// a game scene (the developer panel adds one to each game scene it sees loaded).
class MiniGameApiDebug : public engine::Component {
public:
    using ConstructInject = engine::Deps<IMiniGameLifeCycle>;

    void Construct(IMiniGameLifeCycle& lifeCycle) { lifeCycle_ = &lifeCycle; }

    engine::Task<> Finish();
    engine::Task<> Close();

private:
    IMiniGameLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace app
