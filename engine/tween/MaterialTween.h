#pragma once
#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class Material;

// A tween of one named float of a material, from the value it has when the tween first moves. The tween
// keeps the material alive, so it needs no target and runs on whoever else lets go of the material; kill it
// through its handle.
Tween MaterialFloatTo(std::shared_ptr<Material> material, std::string property, float end, float duration);

}  // namespace engine
