#pragma once
#include "Platform/ICameraProvider.h"

namespace app {

// The engine's main camera of the moment.
class EngineCameraProvider final : public ICameraProvider {
public:
    bool HasMainCamera() const override;
    engine::Vector3 ScreenToWorld(engine::Vector3 screen) const override;
    engine::Vector3 MainCameraPosition() const override;
};

}  // namespace app
