/*
 * Turns a template key into a new object tree by handing it to the current TemplateCatalog. The
 * overload without a scene picks one first and throws std::logic_error when there is no parent and
 * no active scene.
 */
#include "engine/assets/TemplateAsset.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateCatalog.h"

namespace engine {

GameObject& TemplateAsset::Instantiate(Transform* parent, DiContainer* container) const {
    Scene* scene = parent ? &parent->GetGameObject().GetScene() : SceneManager::Current().GetActiveScene();
    if (!scene) throw std::logic_error("Template \"" + key_ + "\" has no scene to go into");
    return Instantiate(*scene, parent, container);
}

GameObject& TemplateAsset::Instantiate(Scene& scene, Transform* parent, DiContainer* container) const {
    return TemplateCatalog::Current().Instantiate(key_, scene, parent, container);
}

}  // namespace engine
