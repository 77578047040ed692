#include "MiniGames/Puzzle/Puzzle1Installer.h"

#include "MiniGames/Puzzle/PuzzleMiniGameLifeCycle.h"
#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLearning.h"
#include "MiniGames/Puzzle/PuzzleSceneBindings.h"
#include "Onboarding/Transition.h"
#include "MiniGames/Puzzle/PuzzleSceneContent.h"

namespace app {

void Puzzle1Installer::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    // The life cycle needs the icon pictures and the phases as much as the second entry's does.
    PuzzleSceneBindings::BindSceneObjects(scene, container);
    if (auto* content = scene.FindObjectOfType<PuzzleSceneContent>(true)) container.BindInstance(content->finalAnimations);
    container.BindInterfacesAndSelf<PuzzleMiniGameLifeCycle>();
}

}  // namespace app
