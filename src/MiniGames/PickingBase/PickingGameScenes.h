#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// Registers the two picking games' scenes in place of their placeholders.
class PickingGameScenes {
public:
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
