#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/input/Touch.h"

namespace engine {

// Key codes are SDL keycodes (SDLK_*).
using KeyCode = int32_t;

// Pointers and keys, frame by frame. Sources (SDL events in the app, scripts in tests) push raw input at any
// time; it takes effect in the next frame's Input phase, in the order pushed, so every query below answers
// for the whole frame. With multi-touch off (the default) only the first pointer down is tracked until it
// ends; others are ignored. Losing focus cancels every pointer.
class Input {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int touchId;
        Vector2 position;
    };

    explicit Input(Runtime& runtime);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input& Current() { return Runtime::Current().Service<Input>(); }

    void PushPointerDown(int touchId, Vector2 screen);
    void PushPointerMove(int touchId, Vector2 screen);
    void PushPointerUp(int touchId, Vector2 screen);
    void PushPointerCancel(int touchId);
    void PushKeyDown(KeyCode key);
    void PushText(std::string utf8);
    void PushFocus(bool focused);
    void PushQuit();

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Throws std::out_of_range for an index past TouchCount().
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    // The primary pointer (the first touch) went down / is held / went up this frame.
    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const;
    bool PointerUp() const { return pointerUp_; }
    // The primary pointer's latest position.
    Vector2 PointerPosition() const { return pointerPosition_; }
    // A key or a pointer went down this frame.
    bool AnyKeyDown() const { return !keysDown_.empty() || anyPointerDown_; }
    bool KeyDown(KeyCode key) const;

    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool HasFocus() const { return focused_; }

    // This frame's pointer changes in order (what the event system delivers).
    const std::vector<PointerEvent>& FramePointerEvents() const { return frameEvents_; }

    // Starts / stops the platform's text entry (the on-screen keyboard on a phone).
    void BeginTextInput();
    void EndTextInput();
    bool TextInputActive() const { return textInput_; }

    Event<bool> FocusChanged;
    Event<> QuitRequested;
    Event<const std::string&> TextEntered;
    Event<KeyCode> KeyPressed;

private:
    struct Raw {
        enum class Kind { Down, Move, Up, Cancel, Key, Text, Focus, Quit } kind;
        int id = 0;
        Vector2 position;
        std::string text;
    };
    void BeginFrame();
    void Apply(const Raw& raw);
    Touch* Find(int id);
    void Record(PointerEvent::Kind kind, Touch& t);

    Runtime& runtime_;
    Runtime::PhaseId phase_;
    std::vector<Raw> pending_;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<KeyCode> keysDown_;
    Vector2 pointerPosition_;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool anyPointerDown_ = false;
    bool multiTouch_ = false;
    bool focused_ = true;
    bool textInput_ = false;
};

}  // namespace engine
