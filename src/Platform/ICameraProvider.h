#pragma once
#include "engine/core/Vector3.h"

namespace app {

// The scene's main camera, when there is one.
class ICameraProvider {
public:
    virtual ~ICameraProvider() = default;
    virtual bool HasMainCamera() const = 0;
    // Screen pixels (z = depth) to world units; only with a main camera.
    virtual engine::Vector3 ScreenToWorld(engine::Vector3 screen) const = 0;
    virtual engine::Vector3 MainCameraPosition() const = 0;
};

}  // namespace app
