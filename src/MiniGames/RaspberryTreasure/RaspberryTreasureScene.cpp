/*
 * Describes the squirrel's runner scene: its obstacles, tail position and game name go to
 * RunnerScene as plain data. Definition only stores the two callbacks, so nothing is built or
 * bound until they are called with a scene.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasureScene.h"

#include "MiniGames/RaspberryTreasure/RaspberryTreasureInstaller.h"
#include "MiniGames/RaspberryTreasure/RunnerScene.h"

namespace app {

engine::SceneDefinition RaspberryTreasureScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene& scene) {
        RunnerSceneData data;
        data.game = MiniGameNames::RaspberryTreasure;
        data.character = "Squirrel";
        data.tailRoot = {-0.30f, -0.30f, 0.0f};
        data.obstacles[0] = "Stump";
        data.obstacles[1] = "Rock";
        RunnerScene::Build(scene, data);
    };
    definition.install = &RaspberryTreasureInstaller::InstallBindings;
    return definition;
}

}  // namespace app
