#pragma once
#include "MiniGames/IMiniGameLifeCycle.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// The screen of a game entry whose game is not built yet: a tap anywhere finishes the game, so the
// framework's reward, count and way back (and the loop) can be walked through every entry.
class PlaceholderMiniGame : public engine::Component {
public:
    using ConstructInject = engine::Deps<IMiniGameLifeCycle>;
    void Construct(IMiniGameLifeCycle& lifeCycle) { lifeCycle_ = &lifeCycle; }

protected:
    void Update() override;

private:
    IMiniGameLifeCycle* lifeCycle_ = nullptr;
    bool finished_ = false;
};

}  // namespace app
