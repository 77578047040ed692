#include "MiniGames/SelectSide/SelectSideSceneBindings.h"

#include <stdexcept>
#include <string>

#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideLearning.h"
#include "MiniGames/SelectSide/Sides.h"
#include "Onboarding/Transition.h"

namespace app {
namespace {

template <typename T>
T& Required(engine::Scene& scene, const char* what) {
    if (auto* c = scene.FindObjectOfType<T>(true)) return *c;
    throw std::runtime_error(std::string("The scene ") + scene.Name() + " has no " + what);
}

}  // namespace

void SelectSideSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(Required<ObjectsForPlacementContainer>(scene, "ObjectsForPlacementContainer"));
    container.BindInstance(Required<SelectSideLearning>(scene, "SelectSideLearning"));
    container.BindInstance(Required<Sides>(scene, "Sides"));
    container.BindInstance(Required<Transition>(scene, "Transition"));
}

}  // namespace app
