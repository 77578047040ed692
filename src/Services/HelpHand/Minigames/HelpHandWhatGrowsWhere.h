/*
 * A distinct component type whose whole behaviour is inherited from SelectSideIdleHint.
 */
#pragma once
#include "Services/HelpHand/Minigames/SelectSideIdleHint.h"

namespace app {

class HelpHandWhatGrowsWhere final : public SelectSideIdleHint {};

}  // namespace app
