#pragma once
#include "Cameras/CameraAutoDisabler.h"
#include "engine/di/DiContainer.h"

namespace app {

// How a scene installer registers its CameraAutoDisabler: as the one instance, with its hooks.
class CameraInject {
public:
    static engine::DiContainer& BindCameraAutoDisabler(engine::DiContainer& container,
                                                       CameraAutoDisabler& autoDisabler) {
        container.BindInterfacesAndSelf(autoDisabler);
        return container;
    }
};

}  // namespace app
