#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

// Every game entry; a second entry of a game is a value of its own with its own scene.
enum class MiniGameNames : std::int32_t {
    None = 0, Frog, PickRaspberries, PollinationOfFlowers, GrabTheLeaves, Memories, WhoLivesWhere, WhatGrowsWhere,
    Forms, Puzzle, Fishing, RaspberryTreasure, PickCarrots, Forms2, Memories2, Puzzle2, Bath, RaspberryTreasure2,
    Bath2, MissingElement, FindNumbers, ColorSort, SizeSort, FeedTheAnimals, CatchFood
};

template <>
struct EnumNames<MiniGameNames> {
    static constexpr std::array<std::string_view, 25> Names{
        "None",        "Frog",           "PickRaspberries",    "PollinationOfFlowers", "GrabTheLeaves",
        "Memories",    "WhoLivesWhere",  "WhatGrowsWhere",     "Forms",                "Puzzle",
        "Fishing",     "RaspberryTreasure", "PickCarrots",     "Forms2",               "Memories2",
        "Puzzle2",     "Bath",           "RaspberryTreasure2", "Bath2",                "MissingElement",
        "FindNumbers", "ColorSort",      "SizeSort",           "FeedTheAnimals",       "CatchFood"};
};

}  // namespace app
