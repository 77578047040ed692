/*
 * Queues raw pointer, key, text, focus and quit reports and applies them once per frame. The Push
 * methods only append to pending_; BeginFrame drops finished touches, clears the last frame's
 * flags and hands the queue to Apply in arrival order. Apply updates the touches, flags and
 * frameEvents_, or raises the matching event. The first element of touches_ is the primary
 * pointer, which drives pointerPosition_, pointerDown_ and pointerUp_.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Input::Input(Runtime& runtime) : runtime_(runtime) {
    phase_ = runtime_.AddPhaseCallback(FramePhase::Input, 0, [this] { BeginFrame(); });
}

Input::~Input() {
    runtime_.RemovePhaseCallback(phase_);
    if (textInput_) EndTextInput();
}

void Input::PushPointerDown(int touchId, Vector2 screen) { pending_.push_back({Raw::Kind::Down, touchId, screen, {}}); }
void Input::PushPointerMove(int touchId, Vector2 screen) { pending_.push_back({Raw::Kind::Move, touchId, screen, {}}); }
void Input::PushPointerUp(int touchId, Vector2 screen) { pending_.push_back({Raw::Kind::Up, touchId, screen, {}}); }
// A cancel has no position; Apply leaves the touch where it last was.
void Input::PushPointerCancel(int touchId) { pending_.push_back({Raw::Kind::Cancel, touchId, {}, {}}); }
void Input::PushKeyDown(KeyCode key) { pending_.push_back({Raw::Kind::Key, key, {}, {}}); }
void Input::PushText(std::string utf8) { pending_.push_back({Raw::Kind::Text, 0, {}, std::move(utf8)}); }
// The id field carries the focus state, 1 or 0.
void Input::PushFocus(bool focused) { pending_.push_back({Raw::Kind::Focus, focused ? 1 : 0, {}, {}}); }
void Input::PushQuit() { pending_.push_back({Raw::Kind::Quit, 0, {}, {}}); }

bool Input::PointerHeld() const {
    return !touches_.empty() && touches_[0].phase != TouchPhase::Ended && touches_[0].phase != TouchPhase::Canceled;
}

bool Input::KeyDown(KeyCode key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

// Finds a touch still in progress. Finished ones stay in the list until the next frame but are
// skipped, so an id can be pressed again within the frame it was released.
Touch* Input::Find(int id) {
    for (auto& t : touches_) {
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    }
    return nullptr;
}

void Input::Record(PointerEvent::Kind kind, Touch& t) {
    frameEvents_.push_back({kind, t.fingerId, t.position});
    // Compared by address, so t must be an element of touches_ and not a copy.
    if (!touches_.empty() && &touches_[0] == &t) pointerPosition_ = t.position;
}

void Input::BeginFrame() {
    // Finished touches are removed one frame late, so their Ended or Canceled phase can be seen
    // for the whole frame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        // A held touch counts as stationary until a move arrives in this frame's batch.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    frameEvents_.clear();
    keysDown_.clear();
    pointerDown_ = pointerUp_ = anyPointerDown_ = false;
    // The queue is moved out first: whatever an event listener pushes during Apply lands in the
    // emptied pending_ and waits for the next frame.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& raw : batch) Apply(raw);
}

void Input::Apply(const Raw& raw) {
    switch (raw.kind) {
        case Raw::Kind::Down: {
            // A second press of an id still held is ignored.
            if (Find(raw.id)) return;
            bool othersActive = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
                return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            });
            // With multi-touch off, a further finger is dropped; its later moves and release then
            // find no touch and do nothing.
            if (!multiTouch_ && othersActive) return;
            touches_.push_back(Touch{raw.id, raw.position, {}, raw.position, TouchPhase::Began,
                                     runtime_.GetTime().unscaledTime});
            anyPointerDown_ = true;
            // Holds only when the list was empty before, so a second finger sets anyPointerDown_
            // alone.
            if (touches_.size() == 1) pointerDown_ = true;
            Record(PointerEvent::Kind::Down, touches_.back());
            return;
        }
        case Raw::Kind::Move: {
            Touch* t = Find(raw.id);
            if (!t || t->position == raw.position) return;
            // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
            t->deltaPosition += raw.position - t->position;
            t->position = raw.position;
            // A touch that began this frame keeps Began even if it also moved, so the press is not
            // hidden.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            Record(PointerEvent::Kind::Move, *t);
            return;
        }
        case Raw::Kind::Up:
        case Raw::Kind::Cancel: {
            Touch* t = Find(raw.id);
            if (!t) return;
            bool up = raw.kind == Raw::Kind::Up;
            // A release at a new place adds the last step to the delta without a separate Move
            // event.
            if (up && t->position != raw.position) {
                t->deltaPosition += raw.position - t->position;
                t->position = raw.position;
            }
            t->phase = up ? TouchPhase::Ended : TouchPhase::Canceled;
            if (&touches_[0] == t) pointerUp_ = true;
            Record(up ? PointerEvent::Kind::Up : PointerEvent::Kind::Cancel, *t);
            return;
        }
        case Raw::Kind::Key:
            keysDown_.push_back(raw.id);
            KeyPressed.Raise(raw.id);
            return;
        case Raw::Kind::Text:
            TextEntered.Raise(raw.text);
            return;
        case Raw::Kind::Focus: {
            bool focused = raw.id != 0;
            // Repeated reports of the same state raise nothing.
            if (focused == focused_) return;
            focused_ = focused;
            if (!focused) {
                // A pointer held while the app lost focus never reports its release.
                for (auto& t : touches_) {
                    // Touches that finished earlier in this frame already have their closing event
                    // and must not get a second.
                    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
                    t.phase = TouchPhase::Canceled;
                    if (&touches_[0] == &t) pointerUp_ = true;
                    Record(PointerEvent::Kind::Cancel, t);
                }
            }
            // Raised after the cancels, so listeners see no held pointer when focus is lost.
            FocusChanged.Raise(focused);
            return;
        }
        case Raw::Kind::Quit:
            QuitRequested.Raise();
            return;
    }
}

void Input::BeginTextInput() {
    textInput_ = true;
    // The flag is kept even without SDL video, where the SDL call is skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::EndTextInput() {
    textInput_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine
