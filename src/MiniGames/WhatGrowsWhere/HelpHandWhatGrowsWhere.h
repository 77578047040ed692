/*
 * Gives this game its own hint component type, with behaviour inherited unchanged.
 */
#pragma once
#include "MiniGames/SelectSide/SelectSideIdleHint.h"

namespace app {

class HelpHandWhatGrowsWhere final : public SelectSideIdleHint {};

}  // namespace app
