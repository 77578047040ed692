#pragma once

namespace app {

// The clip on screen as the application states see it: paused when a mini-game opens over the cartoon,
// resumed when it closes.
class IOnScreenVideo {
public:
    virtual ~IOnScreenVideo() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace app
