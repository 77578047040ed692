#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MiniGames/ColorSort/ColorType.h"

namespace app::color_sort {

// What a level's character is made from: its picture (a content key).
struct CharacterTemplate {
    std::string sprite;
};

// What a level's item is made from: its category and its picture (a content key).
struct ColorItemTemplate {
    ColorType type = ColorType::Orange;
    std::string sprite;
};

// One level of a sorting game, as authored. `characters` and `items` keep the order they were written in:
// the n-th character takes the n-th character anchor and a wave's items are made in `items` order.
struct ColorSortLevelConfig {
    std::string background;
    std::vector<std::pair<ColorType, CharacterTemplate>> characters;
    std::vector<std::pair<ColorType, std::vector<ColorItemTemplate>>> items;
    int itemsPerWave = 3;

    // The length of the first item list, which is also the number of waves; 0 without items.
    int ItemsPerColor() const { return items.empty() ? 0 : static_cast<int>(items.front().second.size()); }
    int TotalItems() const { return static_cast<int>(items.size()) * ItemsPerColor(); }
};

using ColorSortLevels = std::vector<ColorSortLevelConfig>;

// The levels of a sorting scene from a data file:
//   {"levels": [{"background": key, "itemsPerWave": n, "characters": {"Red": {"sprite": key}, ...},
//                "items": {"Red": [{"sprite": key}, ...], ...}}]}
// Object members are read in the order they are written. A malformed file, an unknown category, an
// itemsPerWave below 1, an item list shorter than the first, or a category with items and no character is
// an error naming the file's level.
class ColorSortLevelsFile {
public:
    static ColorSortLevels Parse(const std::string& jsonText);
    static ColorSortLevels LoadFile(const std::filesystem::path& file);
};

}  // namespace app::color_sort
