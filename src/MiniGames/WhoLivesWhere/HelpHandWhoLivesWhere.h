/*
 * Gives this game a distinct hint component type and adds no behaviour.
 */
#pragma once
#include "MiniGames/SelectSide/SelectSideIdleHint.h"

namespace app {

class HelpHandWhoLivesWhere final : public SelectSideIdleHint {};

}  // namespace app
