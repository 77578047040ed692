/*
 * Answers camera questions from whichever main camera exists at the call, with a fallback for when
 * there is none.
 */
#include "Cameras/MainCameraProvider.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace app {

bool MainCameraProvider::HasMainCamera() const { return engine::Camera::Main() != nullptr; }

engine::Vector3 MainCameraProvider::ScreenToWorld(engine::Vector3 screen) const {
    auto* camera = engine::Camera::Main();
    // Without a camera the screen point comes back unconverted.
    if (!camera) return screen;
    engine::Vector3 world = camera->ScreenToWorld({screen.x, screen.y});
    // Replaces the camera's depth: a screen z of 5 gives a world z of 5.
    world.z = screen.z;
    return world;
}

engine::Vector3 MainCameraProvider::MainCameraPosition() const {
    auto* camera = engine::Camera::Main();
    return camera ? camera->GetTransform().Position() : engine::Vector3{};
}

}  // namespace app
