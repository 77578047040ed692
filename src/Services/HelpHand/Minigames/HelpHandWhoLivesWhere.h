/*
 * Adds nothing to SelectSideIdleHint beyond a component type of its own.
 */
#pragma once
#include "Services/HelpHand/Minigames/SelectSideIdleHint.h"

namespace app {

class HelpHandWhoLivesWhere final : public SelectSideIdleHint {};

}  // namespace app
