/*
 * Finds the game's components in the built scene and puts them into the container, then registers
 * the life cycle that takes them through its constructor. The objects have to be in the scene
 * before this runs, since each lookup insists on finding its component.
 */
#include "MiniGames/GrabTheLeaves/GrabTheLeavesInstaller.h"

#include "MiniGames/GrabTheLeaves/GrabTheLeavesLearning.h"
#include "MiniGames/GrabTheLeaves/GrabTheLeavesLifeCycle.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "MiniGames/GrabTheLeaves/LeavesMover.h"
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"

namespace app::grab_the_leaves {

void GrabTheLeavesInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<LeavesFactory>(scene, "LeavesFactory"));
    container.BindInstance(MiniGameSceneKit::Required<LeavesMover>(scene, "LeavesMover"));
    container.BindInstance(MiniGameSceneKit::Required<LeavesProgressBar>(scene, "LeavesProgressBar"));
    container.BindInstance(MiniGameSceneKit::Required<GrabTheLeavesLearning>(scene, "GrabTheLeavesLearning"));
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    // Bound under its interfaces as well as its own type; IInitializable among them is what
    // exposes Initialize, where the game begins.
    container.BindInterfacesAndSelf<GrabTheLeavesLifeCycle>();
}

}  // namespace app::grab_the_leaves
