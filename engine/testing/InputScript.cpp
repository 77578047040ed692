/*
 * Turns scripted gestures into queued Input events and runs the host after each one so the engine
 * can consume it. World points and named objects are first resolved to screen points, then go
 * through the same press, move and release steps as plain screen input. The last point of each
 * active touch is kept, which lets a touch be lifted without naming a position.
 */
#include "engine/testing/InputScript.h"

#include <stdexcept>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

InputScript::InputScript(TestHost& host) : host_(host), input_(Input::Current()) {
    EventSystem::Current();  // delivery needs it running
}

void InputScript::Press(Vector2 screen, int touchId) {
    input_.PushPointerDown(touchId, screen);
    last_[touchId] = screen;
    host_.RunFrames(1);
}

void InputScript::MoveTo(Vector2 screen, int touchId) {
    input_.PushPointerMove(touchId, screen);
    last_[touchId] = screen;
    host_.RunFrames(1);
}

void InputScript::Release(Vector2 screen, int touchId) {
    input_.PushPointerUp(touchId, screen);
    last_.erase(touchId);
    host_.RunFrames(1);
}

void InputScript::Release(int touchId) {
    auto it = last_.find(touchId);
    // A touch with no recorded point, because it was never pressed or has already ended, goes up
    // at a default Vector2. The stored point is passed by value, so the other overload can erase
    // the map entry without losing it.
    Release(it == last_.end() ? Vector2{} : it->second, touchId);
}

void InputScript::Cancel(int touchId) {
    input_.PushPointerCancel(touchId);
    last_.erase(touchId);
    host_.RunFrames(1);
}

// Down and up are pushed in separate frames, so a tap takes two frames and the press is processed
// before the release arrives.
void InputScript::Tap(Vector2 screen, int touchId) {
    Press(screen, touchId);
    Release(screen, touchId);
}

void InputScript::Drag(Vector2 from, Vector2 to, int steps, int touchId) {
    Press(from, touchId);
    // Starts at 1 because Press already covered `from`, and the cast avoids integer division. From
    // x = 0 to 80 in 8 steps the moves land on 10, 20, up to 80, and the whole drag takes 10
    // frames. With steps of 0 or less there are no moves, just a press and a release at `to`.
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps), touchId);
    Release(to, touchId);
}

Vector2 InputScript::WorldToScreen(Vector3 world) {
    Camera* cam = Camera::Main();
    if (!cam) throw std::runtime_error("No enabled camera to aim with");
    return cam->WorldToScreen(world);
}

void InputScript::PressWorld(Vector3 world, int touchId) { Press(WorldToScreen(world), touchId); }
void InputScript::TapWorld(Vector3 world, int touchId) { Tap(WorldToScreen(world), touchId); }
void InputScript::DragWorld(Vector3 from, Vector3 to, int steps, int touchId) {
    // Both ends are projected before the press, so a camera that moves during the drag does not
    // shift the remaining points.
    Drag(WorldToScreen(from), WorldToScreen(to), steps, touchId);
}

GameObject& InputScript::Named(std::string_view name) {
    GameObject* o = SceneManager::Current().FindObject(name);
    if (!o) throw std::runtime_error("No object named '" + std::string(name) + "'");
    return *o;
}

Vector2 InputScript::ScreenPointOf(const GameObject& object) {
    const Renderer* r = object.GetComponent<Renderer>();
    Vector3 p = object.GetTransform().Position();
    // The bounds give only a 2D centre, so the depth comes from the transform.
    return WorldToScreen(r ? Vector3(r->Bounds().Center(), p.z) : p);
}

void InputScript::PressObject(std::string_view name, int touchId) { Press(ScreenPointOf(Named(name)), touchId); }
void InputScript::TapObject(std::string_view name, int touchId) { Tap(ScreenPointOf(Named(name)), touchId); }
void InputScript::DragObject(std::string_view name, Vector3 toWorld, int steps, int touchId) {
    Drag(ScreenPointOf(Named(name)), WorldToScreen(toWorld), steps, touchId);
}

void InputScript::Key(KeyCode key) {
    input_.PushKeyDown(key);
    host_.RunFrames(1);
}

void InputScript::Type(std::string utf8) {
    input_.PushText(std::move(utf8));
    host_.RunFrames(1);
}

void InputScript::Focus(bool focused) {
    input_.PushFocus(focused);
    host_.RunFrames(1);
}

}  // namespace engine
