#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween of a volume through a getter and a setter (a sound source, a bus, a player): like Tween::To, but
// every value it writes is kept within 0..1, so an overshooting ease never asks for more than full volume or
// less than silence. Give it a target when the setter reaches into a scene object.
Tween VolumeTo(std::function<float()> getter, std::function<void(float)> setter, float volume, float duration);

}  // namespace engine
