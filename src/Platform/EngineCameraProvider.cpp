/*
 * Answers from whichever camera is the main one at the moment of the call, and keeps no pointer
 * between calls.
 */
#include "Platform/EngineCameraProvider.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace app {

bool EngineCameraProvider::HasMainCamera() const { return engine::Camera::Main() != nullptr; }

engine::Vector3 EngineCameraProvider::ScreenToWorld(engine::Vector3 screen) const {
    auto* camera = engine::Camera::Main();
    // With no main camera the point comes back unchanged, still in screen coordinates;
    // HasMainCamera tells the two cases apart.
    return camera ? camera->ScreenToWorld({screen.x, screen.y}) : screen;
}

engine::Vector3 EngineCameraProvider::MainCameraPosition() const {
    auto* camera = engine::Camera::Main();
    // With no main camera the result is a default vector, not an error.
    return camera ? camera->GetTransform().Position() : engine::Vector3{};
}

}  // namespace app
