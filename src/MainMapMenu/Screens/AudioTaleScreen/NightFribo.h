#pragma once
#include "MainMapMenu/Screens/AudioTaleScreen/NightCharacter.h"

namespace app {

// Fribo in his pyjamas: a night character that stretches without a sound.
class NightFribo final : public NightCharacter {};

}  // namespace app
