#pragma once
#include "engine/scene/Component.h"

namespace app {

// Marks the bear decoration of the raspberry scene.
class Bear : public engine::Component {};

}  // namespace app
