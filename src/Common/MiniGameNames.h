#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// Every game entry, in value order. The names are keys (scene "<Name>MiniGame", icon "<Name>Icon", tutorial
// flag "<Name>_Learning_IsPlayed", caption "MiniGames/<Name>") and analytics values, so they stay as spelled.
#define BERRYLAND_MINI_GAME_NAMES(X)                                                                           \
    X(None) X(Frog) X(PickRaspberries) X(PollinationOfFlowers) X(GrabTheLeaves) X(Memories) X(WhoLivesWhere)   \
    X(WhatGrowsWhere) X(Forms) X(Puzzle) X(Fishing) X(RaspberryTreasure) X(PickCarrots) X(Forms2) X(Memories2) \
    X(Puzzle2) X(Bath) X(RaspberryTreasure2) X(Bath2) X(MissingElement) X(FindNumbers) X(ColorSort)           \
    X(SizeSort) X(FeedTheAnimals) X(CatchFood)

enum class MiniGameNames : std::int32_t { BERRYLAND_MINI_GAME_NAMES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<MiniGameNames> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_MINI_GAME_NAMES);
};

}  // namespace app
