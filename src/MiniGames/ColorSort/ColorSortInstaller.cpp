/*
 * Fills a scene's container with what the sorting game is constructed from, then registers the
 * game itself. InstallBindings runs the shared BindSceneObjects step first and binds the life
 * cycle second. The level file is read during that first step, so a missing component or bad level
 * data stops the install before the life cycle is bound.
 */
#include "MiniGames/ColorSort/ColorSortInstaller.h"

#include <filesystem>
#include <memory>

#include "MiniGames/ColorSort/BackgroundController.h"
#include "MiniGames/ColorSort/CharactersContainer.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "MiniGames/ColorSort/ColorItemsContainer.h"
#include "MiniGames/ColorSort/ColorItemsFactory.h"
#include "MiniGames/ColorSort/ColorItemsFitter.h"
#include "MiniGames/ColorSort/ColorSortLearning.h"
#include "MiniGames/ColorSort/ColorSortMiniGameLifeCycle.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"
#include "BuildPaths.h"

namespace app::color_sort {

void ColorSortInstaller::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container,
                                          const std::string& levelsFile) {
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    container.BindInstance(MiniGameSceneKit::Required<BackgroundController>(scene, "BackgroundController"));
    container.BindInstance(MiniGameSceneKit::Required<CharactersContainer>(scene, "CharactersContainer"));
    // In the scene that ColorSortScene builds, this component and ColorItemsContainer sit on one
    // object named ColorItems, so the text passed here is not that object's name.
    container.BindInstance(MiniGameSceneKit::Required<ColorItemsFactory>(scene, "ColorItemsFactory"));
    container.BindInstance(MiniGameSceneKit::Required<ColorItemsContainer>(scene, "ColorItemsContainer"));
    container.BindInstance(MiniGameSceneKit::Required<ColorItemsFitter>(scene, "ColorItemsFitter"));
    container.BindInstance(MiniGameSceneKit::Required<ColorItemMover>(scene, "ColorItemMover"));
    // The life cycle keeps a reference to this vector and a pointer into it, so the vector has to
    // outlive the game and stay unchanged.
    container.BindInstance(std::make_shared<ColorSortLevels>(ColorSortLevelsFile::LoadFile(
        std::filesystem::path(BERRYLAND_CONTENT_DIR) / (levelsFile + ".json"))));
    container.BindInstance(MiniGameSceneKit::Required<ColorSortLearning>(scene, "ColorSortLearning"));
}

void ColorSortInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    BindSceneObjects(scene, container, "ColorSortLevels");
    container.BindInterfacesAndSelf<ColorSortMiniGameLifeCycle>();
}

}  // namespace app::color_sort
