#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// Stand-ins for the onboarding, the main map and the cartoon scene, and the (empty) technical scene, so the
// states can be walked before their real scenes exist. Each placeholder has one PlaceholderScreen and its
// views anchor: the onboarding's completes the onboarding and goes to the map, the map's opens the cartoon,
// the cartoon's returns to the state it was opened from. The map also has a button per built game. They ask for clip downloads as the real scenes will: the map
// fetches the first clips in the background, the cartoon asks for its parts' clips (CartoonClipRequests).
class PlaceholderScenes {
public:
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
