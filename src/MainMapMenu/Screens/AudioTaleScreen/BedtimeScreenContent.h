#pragma once
#include "MainMapMenu/MenuScreen.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {

enum class BedtimeTale { Pig, Hood };

// What makes a map screen a bedtime screen: its screen behaviour and everything on it beyond the
// illustration and the dark overlay, which the map scene gives every screen.
class BedtimeScreenContent {
public:
    // Adds the night screen (a dark screen), its sleepy character, the closed book and the tale's player under
    // `screenObject`, in the illustration's local units (19.2 x 10.8 around the centre, y up): the pig tale
    // with Fribo, the hood tale with Pomsy. Returns the screen, for the map to set its illustration and
    // overlay on.
    static MenuScreen& Build(engine::GameObject& screenObject, BedtimeTale tale);
    // Binds the scene's two tales under their types and their hooks (Initialize, Dispose), run by the map
    // scene's installer; the map binds the scroller and the music the bedtime screens use.
    static void Install(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
