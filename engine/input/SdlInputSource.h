#pragma once
#include <SDL.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

namespace engine {

// Turns SDL events into Input: the left mouse button is touch 0, touch-screen fingers are touches 1, 2, ...
// (SDL's mouse events made from touches, and touches made from the mouse, are skipped), window positions go
// through the letterbox into screen pixels. Also keys, text, focus and quit.
class SdlInputSource {
public:
    explicit SdlInputSource(Input& input) : input_(input) {}
    // False for an event that is not input.
    bool Handle(const SDL_Event& event, const Letterbox& letterbox);

private:
    int TouchId(SDL_FingerID finger, bool create);

    Input& input_;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
