#pragma once
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/MiniGameNames.h"
#include "engine/scene/Scene.h"

namespace app {

class SelectSideIdleHint;

// The authored content of a side-sorting scene: per phase the objects of each side (their art names, which
// are also the objects' names), the art folder, the place picture and whether the later phases' places wait
// hidden until their phase.
struct SelectSideSceneData {
    struct Phase {
        std::vector<std::string> left;
        std::vector<std::string> right;
    };
    MiniGameNames game = MiniGameNames::None;
    std::string artFolder;
    std::string placeArt;
    Phase phases[3];
    bool hideLaterPlaces = false;
};

// Builds a side-sorting scene: camera, background, places, objects (inactive, at the selecting area), zones,
// tutorial with its overlay, idle hint, curtain.
class SelectSideScene {
public:
    // The drop zones' inner edges; between them nothing is a side.
    static constexpr float ZoneInnerX = 1.8f;
    static constexpr float SelectingAreaY = -3.2f;

    static void Build(engine::Scene& scene, const SelectSideSceneData& data,
                      const std::function<SelectSideIdleHint&(engine::GameObject&)>& addIdleHint);
};

}  // namespace app
