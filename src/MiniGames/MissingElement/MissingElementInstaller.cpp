/*
 * Fills the scene's container with everything the missing-element life cycle takes from its own
 * scene, then binds the life cycle itself. A component absent from the scene throws and stops the
 * installation at that line.
 */
#include "MiniGames/MissingElement/MissingElementInstaller.h"

#include <memory>

#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/MissingElement/MissingElementMiniGameLifeCycle.h"
#include "MiniGames/MissingElement/MissingElementScene.h"
#include "MiniGames/MissingElement/MissingElementsContainer.h"
#include "MiniGames/MissingElement/PictureSlotsContainer.h"
#include "MiniGames/MissingElement/RightPanelFitter.h"
#include "MiniGames/MissingElement/SelectGameView.h"
#include "Onboarding/Transition.h"

namespace app {

void MissingElementInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<ShapesMover>(scene, "ShapesMover"));
    container.BindInstance(MiniGameSceneKit::Required<ShapesFactory>(scene, "ShapesFactory"));
    container.BindInstance(MiniGameSceneKit::Required<PictureSlotsContainer>(scene, "PictureSlotsContainer"));
    container.BindInstance(MiniGameSceneKit::Required<MissingElementsContainer>(scene, "MissingElementsContainer"));
    container.BindInstance(MiniGameSceneKit::Required<RightPanelFitter>(scene, "RightPanelFitter"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    // The levels are data and not a scene component, so they are loaded here and handed over in a
    // shared pointer; each installation reads them again.
    container.BindInstance(std::make_shared<PictureLevels>(MissingElementScene::LoadLevels()));
    container.BindInstance(MiniGameSceneKit::Required<SelectGameView>(scene, "SelectGameView"));
    // Its constructor takes all eight instances bound above by reference; the remaining arguments,
    // such as sound, haptics and random numbers, must be bound elsewhere.
    container.BindInterfacesAndSelf<MissingElementMiniGameLifeCycle>();
}

}  // namespace app
