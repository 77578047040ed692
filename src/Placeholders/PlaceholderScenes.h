#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// A stand-in for the main map, and the (empty) technical scene, so the states can be walked before the real
// map exists. The placeholder has one PlaceholderScreen and its views anchor; its button opens the cartoon
// selected last. The map also has a button per game entry, and fetches the first clips in the background, as
// the real one will.
class PlaceholderScenes {
public:
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
