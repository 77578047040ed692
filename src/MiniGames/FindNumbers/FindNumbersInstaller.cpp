/*
 * Fills the dependency container for the number-finding scene. The scene's components are looked
 * up and bound as they are, the digit data is read from a JSON file, and the outline maker is
 * attached to that data before it is bound. The life cycle is bound last and receives all of these
 * through its constructor.
 */
#include "MiniGames/FindNumbers/FindNumbersInstaller.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "MiniGames/FindNumbers/FindNumbersMiniGameLifeCycle.h"
#include "MiniGames/FindNumbers/NumberLevels.h"
#include "MiniGames/FindNumbers/NumberShape.h"
#include "MiniGames/FindNumbers/NumberShapesContainer.h"
#include "MiniGames/FindNumbers/NumbersFactory.h"
#include "MiniGames/FindNumbers/NumbersMover.h"
#include "MiniGames/FindNumbers/PickedNumbersContainer.h"
#include "MiniGames/FindNumbers/SelectNumbers.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "Onboarding/Transition.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "BuildPaths.h"

namespace app {
namespace {

// Stands in for a prefab: NumberLevels carries a pointer to this function, and calling it builds
// one new outline under the given parent. The sprite is not chosen here, only the renderer and its
// place in the drawing order.
NumberShape& MakeOutline(engine::GameObject& parent) {
    auto& object = parent.CreateChild("NumberShape");
    auto& shape = object.AddComponent<NumberShape>();
    shape.spriteRenderer = &object.AddComponent<engine::SpriteRenderer>();
    shape.spriteRenderer->SetSortingLayer(engine::SortingLayers::Default);
    shape.spriteRenderer->SetSortingOrder(1);
    return shape;
}

}  // namespace

NumberLevels FindNumbersInstaller::LoadLevels() {
    // The file is named after the data's key, under the content directory fixed at build time.
    std::filesystem::path file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / (std::string(NumberLevels::Key) + ".json");
    try {
        return NumberLevels::LoadFile(file);
    } catch (const std::exception& e) {
        engine::Log::Error("FindNumbers data cannot be used: {}", e.what());
        // An empty set of levels lets the scene finish loading; the life cycle's DataProblem then
        // finds a digit without panel looks and closes the game.
        return {};
    }
}

void FindNumbersInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    container.BindInstance(MiniGameSceneKit::Required<SelectNumbers>(scene, "SelectNumbers"));
    container.BindInstance(MiniGameSceneKit::Required<RightPanelFitter>(scene, "RightPanelFitter"));
    container.BindInstance(MiniGameSceneKit::Required<NumbersFactory>(scene, "NumbersFactory"));
    container.BindInstance(MiniGameSceneKit::Required<NumberShapesContainer>(scene, "NumberShapesContainer"));
    // The levels belong to no scene object, so a shared pointer is used to let them outlive this
    // call.
    auto levels = std::make_shared<NumberLevels>(LoadLevels());
    // Set after loading, so the template is there even when the file could not be read.
    levels->numberShape = &MakeOutline;
    container.BindInstance(levels);
    container.BindInstance(MiniGameSceneKit::Required<PickedNumbersContainer>(scene, "PickedNumbersContainer"));
    container.BindInstance(MiniGameSceneKit::Required<NumbersMover>(scene, "NumbersMover"));
    container.BindInterfacesAndSelf<FindNumbersMiniGameLifeCycle>();
}

}  // namespace app
