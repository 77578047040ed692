/*
 * Sets up the size sorting scene by running the colour scene's shared binding routine with another
 * levels name, then adding a life cycle of its own.
 */
#include "MiniGames/ColorSort/SizeSortInstaller.h"

#include "MiniGames/ColorSort/BackgroundController.h"
#include "MiniGames/ColorSort/CharactersContainer.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "MiniGames/ColorSort/ColorItemsContainer.h"
#include "MiniGames/ColorSort/ColorItemsFitter.h"
#include "MiniGames/ColorSort/ColorSortInstaller.h"
#include "MiniGames/ColorSort/ColorSortLearning.h"
#include "MiniGames/ColorSort/SizeSortMiniGameLifeCycle.h"

namespace app::color_sort {

void SizeSortInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    ColorSortInstaller::BindSceneObjects(scene, container, "SizeSortLevels");
    // Bound under its interfaces too, so code that asks for one gets the class reporting SizeSort.
    container.BindInterfacesAndSelf<SizeSortMiniGameLifeCycle>();
}

}  // namespace app::color_sort
