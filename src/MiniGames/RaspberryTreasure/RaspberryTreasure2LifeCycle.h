/*
 * Takes its constructors and behaviour from the base life cycle and changes just the game name it
 * reports.
 */
#pragma once
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLifeCycle.h"

namespace app {

class RaspberryTreasure2LifeCycle final : public RaspberryTreasureLifeCycle {
public:
    using RaspberryTreasureLifeCycle::RaspberryTreasureLifeCycle;

    MiniGameNames GameName() const override { return MiniGameNames::RaspberryTreasure2; }
};

}  // namespace app
