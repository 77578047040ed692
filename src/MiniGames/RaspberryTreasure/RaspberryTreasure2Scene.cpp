/*
 * Describes the second runner game's scene: when build is called, it fills in the game's name,
 * character, tail position and two obstacle pictures, and RunnerScene::Build makes the scene from
 * them. The bindings come from the game's own installer.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasure2Scene.h"

#include "MiniGames/RaspberryTreasure/RaspberryTreasure2Installer.h"
#include "MiniGames/RaspberryTreasure/RunnerScene.h"

namespace app {

engine::SceneDefinition RaspberryTreasure2Scene::Definition() {
    engine::SceneDefinition definition;
    definition.build = [](engine::Scene& scene) {
        RunnerSceneData data;
        data.game = MiniGameNames::RaspberryTreasure2;
        data.character = "Beaver";
        data.tailRoot = {-0.25f, -0.45f, 0.0f};
        data.obstacles[0] = "Log";
        data.obstacles[1] = "Rock";
        RunnerScene::Build(scene, data);
    };
    definition.install = &RaspberryTreasure2Installer::InstallBindings;
    return definition;
}

}  // namespace app
