#pragma once
#include <string>

#include "MiniGames/Forms/ShapeType.h"
#include "MiniGames/LevelDifficultyType.h"
#include "MiniGames/MissingElement/PictureType.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

class PictureLevels;

// The missing-element scene: the background, one picture per type with its outlines for each difficulty
// (from the game's data asset, all hidden until a game shows one), the panel of waiting places on the right,
// the shapes' factory and mover, the choice of picture and difficulty over everything, the close and back
// buttons in the corner, the idle hint and the curtain.
class MissingElementScene {
public:
    static constexpr int PanelPlaces = 4;

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
    // The game's data, or none (logged) when it cannot be read.
    static PictureLevels LoadLevels();

    static std::string SlotName(PictureType picture, LevelDifficultyType difficulty, ShapeType type);
    static std::string ShapeName(ShapeType type);
    static std::string PictureButtonName(PictureType picture);
    static std::string DifficultyButtonName(LevelDifficultyType difficulty);
    static constexpr const char* PreviewName = "PlayLevelButton";
    static constexpr const char* PlayButtonName = "PlayButton";
};

}  // namespace app
