#pragma once

namespace app {

// The cartoon's current clip, as the application states see it: paused when a mini-game opens over the
// cartoon, resumed when it closes. Until the pooled players are wired in, it keeps only that flag.
class VideoPlayer {
public:
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace app
