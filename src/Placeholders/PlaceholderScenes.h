#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// Stand-ins for the onboarding and the main map, and the (empty) technical scene, so the states can be
// walked before their real scenes exist. Each placeholder has one PlaceholderScreen and its views anchor: the
// onboarding's completes the onboarding and goes to the map, the map's opens the cartoon selected last. The
// map also has a button per game entry, and fetches the first clips in the background, as the real one will.
class PlaceholderScenes {
public:
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
