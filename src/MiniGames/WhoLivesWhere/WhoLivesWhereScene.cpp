/*
 * Hands the shared side-sorting builder this game's art names and three phases of animals, plus a
 * factory for its hint component. The returned definition carries the build and install functions
 * for later use.
 */
#include "MiniGames/WhoLivesWhere/WhoLivesWhereScene.h"

#include "MiniGames/SelectSide/SelectSideScene.h"
#include "MiniGames/WhoLivesWhere/WhoLivesWhereInstaller.h"
#include "MiniGames/WhoLivesWhere/HelpHandWhoLivesWhere.h"
#include "engine/scene/GameObject.h"

namespace app {

engine::SceneDefinition WhoLivesWhereScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene& scene) {
        SelectSideSceneData data;
        data.game = MiniGameNames::WhoLivesWhere;
        data.artFolder = "WhoLivesWhere";
        data.placeArt = "Home";
        // The forest on the left, the pond on the right.
        data.phases[0] = {{"Bear", "Hedgehog"}, {"Frog"}};
        data.phases[1] = {{"Squirrel"}, {"Fish", "Duck"}};
        // Left list first, then right: Fox and Owl belong to the forest, Beaver to the pond. Each
        // phase has three animals in total.
        data.phases[2] = {{"Fox", "Owl"}, {"Beaver"}};
        SelectSideScene::Build(scene, data, [](engine::GameObject& o) -> SelectSideIdleHint& {
            return o.AddComponent<HelpHandWhoLivesWhere>();
        });
    };
    definition.install = &WhoLivesWhereInstaller::InstallBindings;
    return definition;
}

}  // namespace app
