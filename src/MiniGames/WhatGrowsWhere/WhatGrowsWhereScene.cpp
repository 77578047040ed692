/*
 * Describes the game as data for the shared side-sorting builder: its art, its three phases and
 * its own hint component. Definition only stores the build and install functions; nothing is
 * created until they are called.
 */
#include "MiniGames/WhatGrowsWhere/WhatGrowsWhereScene.h"

#include "MiniGames/SelectSide/SelectSideScene.h"
#include "MiniGames/WhatGrowsWhere/WhatGrowsWhereInstaller.h"
#include "MiniGames/WhatGrowsWhere/HelpHandWhatGrowsWhere.h"
#include "engine/scene/GameObject.h"

namespace app {

engine::SceneDefinition WhatGrowsWhereScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene& scene) {
        SelectSideSceneData data;
        data.game = MiniGameNames::WhatGrowsWhere;
        data.artFolder = "WhatGrowsWhere";
        data.placeArt = "Spot";
        // The orchard on the left, the garden beds on the right; each phase brings its own places.
        data.phases[0] = {{"Apple", "Pear"}, {"Carrot"}};
        // The first list goes to the left side and the second to the right: here one place on the
        // left, two on the right.
        data.phases[1] = {{"Cherry"}, {"Potato", "Beet"}};
        data.phases[2] = {{"Plum", "Orange"}, {"Cabbage"}};
        data.hideLaterPlaces = true;
        SelectSideScene::Build(scene, data, [](engine::GameObject& o) -> SelectSideIdleHint& {
            return o.AddComponent<HelpHandWhatGrowsWhere>();
        });
    };
    definition.install = &WhatGrowsWhereInstaller::InstallBindings;
    return definition;
}

}  // namespace app
