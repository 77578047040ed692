#pragma once

namespace app {

// The random loop's record, read and raised by the game life cycles: whether the loop runs, how many games
// finished since it was switched on, and whether the running game was closed from outside.
class IMiniGameLoopActivity {
public:
    virtual ~IMiniGameLoopActivity() = default;
    virtual bool IsLoopActive() const = 0;
    virtual int GameFinishedCount() const = 0;
    virtual bool IsGameClosed() const = 0;
    virtual void AddGameFinishedCount() = 0;
    // Loop mode of a game: the loop runs and has finished a game already, so games with a selection view
    // skip it and choose their level at random.
    bool IsLoopMode() const { return IsLoopActive() && GameFinishedCount() > 0; }
};

}  // namespace app
