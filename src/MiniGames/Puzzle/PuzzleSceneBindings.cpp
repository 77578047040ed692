/*
 * Gathers the components a puzzle scene must already hold and binds each in the container as an
 * instance, so they have to be in the scene before the bindings are made. Three of the bindings
 * are lists taken from the one PuzzleSceneContent; its finalAnimations are not bound here.
 */
#include "MiniGames/Puzzle/PuzzleSceneBindings.h"

#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLearning.h"
#include "MiniGames/Puzzle/PuzzleSceneContent.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app {

void PuzzleSceneBindings::BindSceneObjects(engine::Scene& scene, engine::DiContainer& container) {
    auto& content = MiniGameSceneKit::Required<PuzzleSceneContent>(scene, "PuzzleSceneContent");
    container.BindInstance(MiniGameSceneKit::Required<PuzzleLearning>(scene, "PuzzleLearning"));
    container.BindInstance(content.characterIcons);
    container.BindInstance(content.characterIconsData);
    container.BindInstance(content.charactersPhasesList);
    container.BindInstance(MiniGameSceneKit::Required<Puzzle>(scene, "Puzzle"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
}

}  // namespace app
