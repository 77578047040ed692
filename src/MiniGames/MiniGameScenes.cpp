/*
 * Walks through all game entries and puts a scene definition in the catalog for each one that has
 * a branch below. The catalog key comes from SceneLoadService, so registering and loading a scene
 * agree on its name. Entries that share a scene class pass themselves to Definition, which is how
 * one class serves two games; the others have a class of their own and need no argument. A new
 * entry built on the shared kit needs a branch here, since one without a match is passed over with
 * no message.
 */
#include "MiniGames/MiniGameScenes.h"

#include <memory>

#include "MiniGames/Fishing/FishingScene.h"
#include "MiniGames/Frog/FrogScene.h"
#include "MiniGames/GrabTheLeaves/GrabTheLeavesScene.h"
#include "MiniGames/Bath/BathScene.h"
#include "MiniGames/ColorSort/ColorSortScene.h"
#include "MiniGames/FeedTheAnimals/FeedTheAnimalsScene.h"
#include "MiniGames/CatchFood/CatchFoodScene.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/FindNumbers/FindNumbersScene.h"
#include "MiniGames/MissingElement/MissingElementScene.h"
#include "MiniGames/Forms/FormsScene.h"
#include "MiniGames/Memories/MemoriesScene.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersScene.h"
#include "MiniGames/Puzzle/PuzzleScene.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasure2Scene.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureScene.h"
#include "MiniGames/WhatGrowsWhere/WhatGrowsWhereScene.h"
#include "MiniGames/WhoLivesWhere/WhoLivesWhereScene.h"
#include "Onboarding/Transition.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {

void MiniGameScenes::Register(engine::SceneCatalog& catalog) {
    for (MiniGameNames game : AllValues<MiniGameNames>()) {
        // None marks the absence of a game and has no scene to register.
        if (game == MiniGameNames::None) continue;
        // The name is made from the enum value, so both entries of a shared class still get
        // separate catalog keys.
        std::string name = SceneLoadService::MiniGameSceneName(game);
        if (game == MiniGameNames::WhoLivesWhere) {
            catalog.Register(name, WhoLivesWhereScene::Definition());
        } else if (game == MiniGameNames::WhatGrowsWhere) {
            catalog.Register(name, WhatGrowsWhereScene::Definition());
        } else if (game == MiniGameNames::Puzzle || game == MiniGameNames::Puzzle2) {
            // The entry is passed on because Puzzle and Puzzle2 come from the same class and
            // differ only by this argument.
            catalog.Register(name, PuzzleScene::Definition(game));
        } else if (game == MiniGameNames::PollinationOfFlowers) {
            catalog.Register(name, PollinationOfFlowersScene::Definition());
        } else if (game == MiniGameNames::RaspberryTreasure) {
            catalog.Register(name, RaspberryTreasureScene::Definition());
        } else if (game == MiniGameNames::RaspberryTreasure2) {
            // Unlike the other second entries, this one has a scene class of its own, so it is not
            // folded into the branch above.
            catalog.Register(name, RaspberryTreasure2Scene::Definition());
        } else if (game == MiniGameNames::MissingElement) {
            catalog.Register(name, MissingElementScene::Definition());
        } else if (game == MiniGameNames::FindNumbers) {
            catalog.Register(name, FindNumbersScene::Definition());
        } else if (game == MiniGameNames::Fishing) {
            catalog.Register(name, fishing::FishingScene::Definition());
        } else if (game == MiniGameNames::GrabTheLeaves) {
            catalog.Register(name, grab_the_leaves::GrabTheLeavesScene::Definition());
        } else if (game == MiniGameNames::Frog) {
            catalog.Register(name, frog_game::FrogScene::Definition());
        } else if (game == MiniGameNames::Bath || game == MiniGameNames::Bath2) {
            catalog.Register(name, bath::BathScene::Definition(game));
        } else if (game == MiniGameNames::Memories || game == MiniGameNames::Memories2) {
            catalog.Register(name, MemoriesScene::Definition(game));
        } else if (game == MiniGameNames::Forms || game == MiniGameNames::Forms2) {
            catalog.Register(name, FormsScene::Definition(game));
        } else if (game == MiniGameNames::ColorSort || game == MiniGameNames::SizeSort) {
            // Two differently named games share this class, so the argument decides which of them
            // the definition is for.
            catalog.Register(name, color_sort::ColorSortScene::Definition(game));
        } else if (game == MiniGameNames::FeedTheAnimals) {
            catalog.Register(name, feed_animals::FeedTheAnimalsScene::Definition());
        } else if (game == MiniGameNames::CatchFood) {
            // PickRaspberries and PickCarrots match no branch and leave the chain unregistered;
            // adding them here as well would register their names a second time.
            catalog.Register(name, catch_food::CatchFoodScene::Definition());
        }
    }
}

}  // namespace app
