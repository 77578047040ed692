#pragma once
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"

namespace app::bath {

// The two bath scenes: "BathMiniGame" bathes Pomsy; "Bath2MiniGame" lets the child choose among four
// characters, the Squirrel chosen in advance. Both open on the closed stage curtain, over the room with
// the greeting row; the tool, the bar and the start button start hidden.
class BathScene {
public:
    static void Build(engine::Scene& scene, bool multipleCharacters);
    static engine::SceneDefinition Definition(MiniGameNames game);
};

}  // namespace app::bath
