#include "MiniGames/Puzzle/PuzzleSceneBindings.h"

#include <stdexcept>
#include <string>

#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLearning.h"
#include "MiniGames/Puzzle/PuzzleSceneContent.h"
#include "Onboarding/Transition.h"

namespace app {
namespace {

template <typename T>
T& Required(engine::Scene& scene, const char* what) {
    if (auto* c = scene.FindObjectOfType<T>(true)) return *c;
    throw std::runtime_error(std::string("The scene ") + scene.Name() + " has no " + what);
}

}  // namespace

void PuzzleSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    auto& content = Required<PuzzleSceneContent>(scene, "PuzzleSceneContent");
    container.BindInstance(Required<PuzzleLearning>(scene, "PuzzleLearning"));
    container.BindInstance(content.characterIcons);
    container.BindInstance(content.characterIconsData);
    container.BindInstance(content.charactersPhasesList);
    container.BindInstance(Required<Puzzle>(scene, "Puzzle"));
    container.BindInstance(Required<Transition>(scene, "Transition"));
}

}  // namespace app
