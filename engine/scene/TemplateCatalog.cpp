/*
 * Builds a registered template's tree; injection and Awake run as the scope closes on return, or
 * later if an enclosing scope is still open, as in a scene build.
 */
#include "engine/scene/TemplateCatalog.h"

#include <stdexcept>

#include "engine/scene/SceneManager.h"

namespace engine {

GameObject& TemplateCatalog::Instantiate(const std::string& key, Scene& scene, Transform* parent,
                                         DiContainer* container) const {
    auto it = templates_.find(key);
    if (it == templates_.end()) throw std::invalid_argument("No template with key \"" + key + "\"");
    SceneManager::ConstructionScope scope(container);
    return it->second(scene, parent);
}

}  // namespace engine
