#pragma once
#include <string>

#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// The number-finding scene: the background with its extra object, one picture per digit (six copies of its
// digit among six other digits, all hidden until a game shows one), the panel of five outline places on the
// right, the digit selection over everything, the close and back buttons in the corner and the curtain.
class FindNumbersScene {
public:
    static constexpr int PanelPlaces = 5;
    static constexpr int CopiesPerPicture = 6;
    static constexpr int DistractorsPerPicture = 6;

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
    // "Number<digit>_<index>" in the picture of `picture`.
    static std::string NumberName(LevelNumbersType picture, int index);
    // "LevelNumberButton<digit>".
    static std::string ButtonName(LevelNumbersType digit);
};

}  // namespace app
