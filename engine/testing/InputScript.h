#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "engine/testing/TestHost.h"

namespace engine {

class GameObject;

// Plays a user's pointer and keys into a TestHost through the real input path (Input, then the event
// system). Each step pushes its input and runs one frame, so its effects are visible when it returns.
// Screen points are reference-screen pixels; world points and named objects go through the main camera.
// Throws std::runtime_error when there is no main camera or no object of that name.
class InputScript {
public:
    explicit InputScript(TestHost& host);

    void Press(Vector2 screen, int touchId = 0);
    void MoveTo(Vector2 screen, int touchId = 0);
    void Release(Vector2 screen, int touchId = 0);
    // Releases where the pointer last was.
    void Release(int touchId = 0);
    void Cancel(int touchId = 0);
    void Tap(Vector2 screen, int touchId = 0);
    // Press at `from`, `steps` moves in a straight line to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 8, int touchId = 0);

    void PressWorld(Vector3 world, int touchId = 0);
    void TapWorld(Vector3 world, int touchId = 0);
    void DragWorld(Vector3 from, Vector3 to, int steps = 8, int touchId = 0);

    // The centre of a named object: its renderer's bounds, else its position.
    static Vector2 ScreenPointOf(const GameObject& object);
    void PressObject(std::string_view name, int touchId = 0);
    void TapObject(std::string_view name, int touchId = 0);
    void DragObject(std::string_view name, Vector3 toWorld, int steps = 8, int touchId = 0);

    void Key(KeyCode key);
    void Type(std::string utf8);
    void Focus(bool focused);

    static Vector2 WorldToScreen(Vector3 world);

private:
    static GameObject& Named(std::string_view name);

    TestHost& host_;
    Input& input_;
    std::map<int, Vector2> last_;
};

}  // namespace engine
