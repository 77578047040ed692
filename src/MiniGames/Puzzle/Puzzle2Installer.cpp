/*
 * Binds the scene objects before the second entry's life cycle, and adds no list of final
 * animations, since the scene builds those for the first entry only.
 */
#include "MiniGames/Puzzle/Puzzle2Installer.h"

#include "MiniGames/Puzzle/Puzzle2MiniGameLifeCycle.h"
#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLearning.h"
#include "MiniGames/Puzzle/PuzzleSceneBindings.h"
#include "Onboarding/Transition.h"

namespace app {

void Puzzle2Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    PuzzleSceneBindings::BindSceneObjects(scene, container);
    container.BindInterfacesAndSelf<Puzzle2MiniGameLifeCycle>();
}

}  // namespace app
