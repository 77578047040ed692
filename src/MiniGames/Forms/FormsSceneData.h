#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "MiniGames/Forms/ShapeType.h"
#include "engine/core/Vector2.h"

namespace app {

// A shape sorter entry's authored scene (content/data/<Entry>Scene.json): the picture's art and place, its
// grooves (type and place on the picture, in list order), the shapes to sort and the tutorial's shape. A
// file that cannot be read or names an unknown type throws std::invalid_argument naming the file; whether
// the scene can be played is the game's own check.
struct FormsSceneData {
    struct GrooveData {
        ShapeType type = ShapeType::Circle;
        engine::Vector2 position{};
    };
    std::string basketArt;
    engine::Vector2 basketPosition{};
    std::vector<GrooveData> grooves;
    std::vector<ShapeType> shapes;
    ShapeType demoShape = ShapeType::Circle;

    static FormsSceneData Parse(const std::string& jsonText);
    static FormsSceneData LoadFile(const std::filesystem::path& file);
};

}  // namespace app
