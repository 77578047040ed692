#pragma once
#include <string>

#include "MiniGames/LevelDifficultyType.h"
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// The memory scene of either entry: camera, background, the card grid's parent and factory, one level per
// difficulty of the entry's level data (content <Entry>Levels), the difficulty selector, the tutorial with
// its overlay, the idle hint, the close button and the curtain. Data that cannot be read leaves the scene
// without levels, and the game then refuses to start.
class MemoriesScene {
public:
    static engine::SceneDefinition Definition(MiniGameNames game);
    static void Build(engine::Scene& scene, MiniGameNames game);

    // "SelectLevelButton<Difficulty>", "Level<Difficulty>".
    static std::string ObjectName(const char* what, LevelDifficultyType difficulty);
    static constexpr const char* PlayButtonName = "PlayButton";
};

}  // namespace app
