#pragma once
#include <string>
#include <vector>

#include "MiniGames/ColorSort/ColorType.h"
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/SceneCatalog.h"

namespace app::color_sort {

// What differs between the two sorting scenes: the levels file (content/<levels>.json), the tutorial's
// items and characters (their categories and pictures) and the art of the scene's first look.
struct ColorSortSceneData {
    struct Piece {
        ColorType type;
        std::string sprite;
    };
    MiniGameNames game = MiniGameNames::ColorSort;
    std::string levelsFile;
    std::string firstBackground;
    // The second item is the one the hand shows; one of the characters has its category.
    std::vector<Piece> tutorialItems;
    std::vector<Piece> tutorialCharacters;
};

// Builds a sorting scene: camera, background, character anchors along the top, item anchors along the
// bottom, the item factory and container, the mover with the shared effect, the tutorial with its overlay,
// the close button and the curtain. Characters and items are built from the level's templates when a level
// and its waves are spawned; items are named "Item<Category><n>".
class ColorSortScene {
public:
    static constexpr int AnchorCount = 3;
    static constexpr float CharacterY = 1.3f;
    static constexpr float ItemY = -3.6f;
    static constexpr float AnchorSpacing = 5.6f;

    static engine::SceneDefinition Definition(MiniGameNames game);
    static void Build(engine::Scene& scene, const ColorSortSceneData& data);
    static ColorSortSceneData DataOf(MiniGameNames game);
};

}  // namespace app::color_sort
