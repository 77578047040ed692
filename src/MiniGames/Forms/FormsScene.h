#pragma once
#include <string>

#include "MiniGames/Forms/ShapeType.h"
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// The shape sorter's scene of either entry, from the entry's scene data (content <Entry>Scene): camera,
// background, the picture with its grooves, the two waiting places, the shapes' resting place off the
// screen, the mover, the tutorial with its demonstration shape and overlay, the close button and the
// curtain. Data that cannot be read leaves the scene without shapes, and the game then refuses to start.
class FormsScene {
public:
    static engine::SceneDefinition Definition(MiniGameNames game);
    static void Build(engine::Scene& scene, MiniGameNames game);

    // "Shape<Type>", "Groove<Type>".
    static std::string ObjectName(const char* what, ShapeType type);
};

}  // namespace app
