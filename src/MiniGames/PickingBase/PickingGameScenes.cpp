/*
 * Enters both picking scenes in the catalog under the names SceneLoadService gives for their
 * games, so the names are not spelled out a second time here.
 */
#include "MiniGames/PickingBase/PickingGameScenes.h"

#include "MiniGames/PickCarrots/PickCarrotsScene.h"
#include "MiniGames/PickRaspberries/PickRaspberriesScene.h"
#include "Services/SceneLoad/SceneLoadService.h"

namespace app {

void PickingGameScenes::Register(engine::SceneCatalog& catalog) {
    catalog.Register(SceneLoadService::MiniGameSceneName(MiniGameNames::PickRaspberries),
                     PickRaspberriesScene::Definition());
    catalog.Register(SceneLoadService::MiniGameSceneName(MiniGameNames::PickCarrots), PickCarrotsScene::Definition());
}

}  // namespace app
