#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::bath {

// The second bath entry's bindings: the same pieces, with the life cycle that reports Bath2.
class Bath2Installer {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::bath
