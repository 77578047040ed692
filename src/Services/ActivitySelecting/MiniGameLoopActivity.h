#pragma once
#include <cstdint>

namespace app {

// The state of the random mini-game loop, read by the states, the game life cycles and the selection views.
class MiniGameLoopActivity {
public:
    bool IsLoopActive() const { return isLoopActive_; }
    // Games of the running loop that reached their end.
    int32_t GameFinishedCount() const { return gameFinishedCount_; }
    // True after the player left the running game through the close flow.
    bool IsGameClosed() const { return isGameClosed_; }
    // The loop runs and has finished a game already.
    bool IsLoopMode() const { return isLoopActive_ && gameFinishedCount_ > 0; }

    void ActiveGameLoop(bool active) {
        isLoopActive_ = active;
        gameFinishedCount_ = 0;
    }
    void AddGameFinishedCount() { ++gameFinishedCount_; }
    void ClearGameFinishedCount() { gameFinishedCount_ = 0; }
    void SetGameClosedState(bool isClosed) { isGameClosed_ = isClosed; }

private:
    bool isLoopActive_ = false;
    int32_t gameFinishedCount_ = 0;
    bool isGameClosed_ = false;
};

}  // namespace app
