/*
 * Maps between the world and the reference screen from the transform's position, the orthographic
 * size and the viewport. ScreenToWorld inverts the same matrix WorldToScreen applies, so the two
 * agree. Enabling and disabling add the camera to and remove it from the RenderSystem, which
 * answers Main and AllEnabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rect Camera::ScreenRect() const {
    Vector2 r = Letterbox::Reference;
    return {viewport_.x * r.x, viewport_.y * r.y, viewport_.width * r.x, viewport_.height * r.y};
}

float Camera::Aspect() const {
    Rect s = ScreenRect();
    // A viewport of no height counts as square, which avoids dividing by zero.
    return s.height > 0.0f ? s.width / s.height : 1.0f;
}

Rect Camera::ViewRect() const {
    Vector3 p = GetTransform().Position();
    float h = orthographicSize_, w = orthographicSize_ * Aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Matrix2D Camera::WorldToScreenMatrix() const {
    Rect s = ScreenRect();
    Vector3 p = GetTransform().Position();
    // Pixels per world unit: a viewport 1080 high with size 5.4 gives 1080 / 10.8 = 100.
    float k = orthographicSize_ > 0.0f ? s.height / (2.0f * orthographicSize_) : 1.0f;
    Vector2 c = s.Center();
    // The offsets place the camera's own position at the viewport's centre.
    return {k, 0, 0, -k, c.x - k * p.x, c.y + k * p.y};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    Vector2 w = WorldToScreenMatrix().Inverse().TransformPoint(screen);
    return {w.x, w.y, 0.0f};
}

Vector2 Camera::WorldToScreen(Vector3 world) const { return WorldToScreenMatrix().TransformPoint(world.XY()); }

Camera* Camera::Main() { return RenderSystem::Current().MainCamera(); }

std::vector<Camera*> Camera::AllEnabled() { return RenderSystem::Current().Cameras(); }

void Camera::OnEnable() { RenderSystem::Current().AddCamera(*this); }

void Camera::OnDisable() {
    // During shutdown the render system may already be gone.
    if (auto* rs = Runtime::Current().FindService<RenderSystem>()) rs->RemoveCamera(*this);
}

}  // namespace engine
