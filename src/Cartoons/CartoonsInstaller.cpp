/*
 * Registers the cartoon services that outlive a single cartoon scene with the given container.
 */
#include "Cartoons/CartoonsInstaller.h"

#include <memory>

#include "Cartoons/CartoonsParts/CartoonClips.h"
#include "Cartoons/Interactives/InteractiveAnchorContainer.h"
#include "Cartoons/Interactives/InteractiveDataContainer.h"
#include "Cartoons/Interactives/InteractiveFactory.h"
#include "Services/CartoonPlaying/CartoonAnalytics.h"

namespace app {

void InstallCartoons(engine::DiContainer& container) {
    container.BindInterfacesAndSelf<CartoonAnalytics>();
    container.BindInterfacesAndSelf<CartoonClips>();
    // The question data is loaded right here, during installation, and bound as a finished object,
    // so a failure to load it shows up at this call and not at the first question.
    container.BindInstance(std::make_shared<InteractiveDataContainer>(InteractiveDataContainer::LoadBuilt()));
    container.BindSingle<InteractiveAnchorContainer>();
    container.BindSingle<InteractiveFactory>();
}

}  // namespace app
