/*
 * Finds the scene's components by object name and type and binds those very instances, so that
 * injected classes work on the objects that the scene was built with.
 */
#include "MiniGames/Forms/FormsSceneBindings.h"

#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/FormsLearning.h"
#include "MiniGames/Forms/ShapesContainer.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app {

void FormsSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    // The string is the name given to the object in FormsScene::Build; renaming it in one place
    // alone breaks the lookup.
    container.BindInstance(MiniGameSceneKit::Required<ShapesMover>(scene, "ShapesMover"));
    container.BindInstance(MiniGameSceneKit::Required<ShapesFactory>(scene, "ShapesFactory"));
    container.BindInstance(MiniGameSceneKit::Required<ShapesContainer>(scene, "ShapesContainer"));
    container.BindInstance(MiniGameSceneKit::Required<Basket>(scene, "Basket"));
    container.BindInstance(MiniGameSceneKit::Required<ShapesFitter>(scene, "ShapesFitter"));
    container.BindInstance(MiniGameSceneKit::Required<FormsLearning>(scene, "FormsLearning"));
    // The curtain's object is made by the scene kit, so its name does not appear in
    // FormsScene::Build.
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
}

}  // namespace app
