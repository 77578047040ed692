#pragma once
#include "Platform/ICameraProvider.h"

namespace app {

// The app's camera port over the engine's main camera, looked up at every call: scenes bring and take
// their cameras as they load and unload.
class MainCameraProvider final : public ICameraProvider {
public:
    bool HasMainCamera() const override;
    // On the z = 0 plane plus the given depth; the projection is orthographic, so depth moves nothing else.
    engine::Vector3 ScreenToWorld(engine::Vector3 screen) const override;
    engine::Vector3 MainCameraPosition() const override;
};

}  // namespace app
