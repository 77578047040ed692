#pragma once
#include <string>

#include "MiniGames/FeedTheAnimals/FoodType.h"

namespace app::feed_animals {

// One entry of the food list: its type, whether it can be eaten, and its normal and wrong-drop pictures
// (content keys). Entries are told apart by identity: two entries of one type are two entries.
struct FoodData {
    FoodType Type = FoodType::Pizza;
    bool IsEdible = true;
    std::string Sprite;
    std::string WrongSprite;
};

}  // namespace app::feed_animals
