/*
 * Adapts a material's named float to a generic tween; the getter and setter each hold their own
 * shared reference and copy of the name.
 */
#include "engine/tween/MaterialTween.h"

#include "engine/render/Material.h"

namespace engine {

Tween MaterialFloatTo(std::shared_ptr<Material> material, std::string property, float end, float duration) {
    auto get = [material, property] { return material->GetFloat(property); };
    auto set = [material, property](float v) { material->SetFloat(property, v); };
    return Tween::To(std::move(get), std::move(set), end, duration);
}

}  // namespace engine
