#pragma once
#include "MiniGames/IMiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The games' view of the random loop's state: they read it and count a finished game; switching the loop
// and marking a game closed stay with the loop and the close flow.
class MiniGameLoopRecord final : public IMiniGameLoopActivity {
public:
    using Inject = engine::Deps<MiniGameLoopActivity>;
    using Interfaces = engine::Types<IMiniGameLoopActivity>;
    explicit MiniGameLoopRecord(MiniGameLoopActivity& loop) : loop_(loop) {}

    bool IsLoopActive() const override { return loop_.IsLoopActive(); }
    int GameFinishedCount() const override { return loop_.GameFinishedCount(); }
    bool IsGameClosed() const override { return loop_.IsGameClosed(); }
    void AddGameFinishedCount() override { loop_.AddGameFinishedCount(); }

private:
    MiniGameLoopActivity& loop_;
};

}  // namespace app
