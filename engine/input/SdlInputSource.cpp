/*
 * Translates one SDL event at a time into calls on Input, which queues them for the next frame.
 * Positions pass through the letterbox on the way, and a finger is known by a small touch id from
 * its down event to its up event. The result tells whether the event belonged to input, so an
 * event that is recognised but dropped still returns true.
 */
#include "engine/input/SdlInputSource.h"

#include <algorithm>

namespace engine {

// An unknown finger gets the lowest free id from 1 up, since 0 is the mouse: with 1 and 3 held,
// the next is 2. Without create it yields -1.
int SdlInputSource::TouchId(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

bool SdlInputSource::Handle(const SDL_Event& e, const Letterbox& box) {
    auto mouse = [&](int x, int y) { return box.WindowToScreen({static_cast<float>(x), static_cast<float>(y)}); };
    // SDL gives finger positions as fractions of the window: x 0.5 in a window 800 wide becomes
    // 400.
    auto finger = [&](float x, float y) { return box.WindowToScreen({x * box.window.x, y * box.window.y}); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input_.PushPointerDown(0, mouse(e.button.x, e.button.y));
            } else {
                input_.PushPointerUp(0, mouse(e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return true;
            input_.PushPointerMove(0, mouse(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            int id = TouchId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // A motion or up whose down was not seen has no id and is dropped.
            if (id < 0) return true;
            Vector2 p = finger(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) {
                input_.PushPointerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                input_.PushPointerMove(id, p);
            } else {
                input_.PushPointerUp(id, p);
                // Frees the id for a later finger, once the up is queued.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat) input_.PushKeyDown(e.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            input_.PushText(e.text.text);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input_.PushFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.PushFocus(false);
            return e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        case SDL_QUIT:
            input_.PushQuit();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
