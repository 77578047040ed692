#pragma once
#include <memory>
#include <string>

#include "Cartoons/Interactives/Interactive.h"
#include "Cartoons/Interactives/InteractiveAnchorContainer.h"
#include "Cartoons/Interactives/InteractiveDataContainer.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/di/Deps.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

// Makes question objects: loads the question's template, instantiates it hidden under the question anchor
// with the project container injecting it, and sets it up. It remembers only the object made last, which
// DestroyLastCreated destroys (once) while releasing its template. Project-wide; main thread.
class InteractiveFactory {
public:
    using Inject = engine::Deps<engine::DiContainer, InteractiveAnchorContainer, InteractiveDataContainer>;

    InteractiveFactory(engine::DiContainer& container, InteractiveAnchorContainer& anchorContainer,
                       InteractiveDataContainer& dataContainer)
        : container_(container), anchorContainer_(anchorContainer), dataContainer_(dataContainer) {}

    // Fails with std::invalid_argument for a question without a template, with the asset loader's error
    // when the template cannot be loaded, and with std::runtime_error when no cartoon scene has set the anchor.
    engine::Task<engine::Ref<Interactive>> Create(InteractiveNames name);
    void DestroyLastCreated();

private:
    engine::DiContainer& container_;
    InteractiveAnchorContainer& anchorContainer_;
    InteractiveDataContainer& dataContainer_;
    std::string assetKey_;
    std::shared_ptr<engine::TemplateAsset> asset_;
    engine::Ref<engine::GameObject> interactiveInstance_;
};

}  // namespace app
