/*
 * Turns level JSON into checked ColorSortLevelConfig values, so the game can index them without
 * checking again. LoadFile reads the text, Parse walks the levels and ParseLevel builds and
 * validates one. Errors travel outwards as exceptions and gain context on the way: ParseLevel
 * states the problem, Parse adds the level's index and LoadFile the file name.
 */
#include "MiniGames/ColorSort/ColorSortLevelConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Extensions/FileExtensions.h"

namespace app::color_sort {
namespace {

ColorType ParseType(const std::string& name) {
    auto type = ParseEnum<ColorType>(name);
    if (!type) throw std::invalid_argument("unknown category \"" + name + "\"");
    return *type;
}

ColorSortLevelConfig ParseLevel(const nlohmann::ordered_json& json) {
    ColorSortLevelConfig level;
    level.background = json.at("background").get<std::string>();
    // A level without this member gets 3. Zero must not pass, because the life cycle takes the
    // placed count modulo this value.
    level.itemsPerWave = json.value("itemsPerWave", 3);
    if (level.itemsPerWave < 1) throw std::invalid_argument("itemsPerWave must be at least 1");
    for (const auto& [name, character] : json.at("characters").items()) {
        level.characters.emplace_back(ParseType(name), CharacterTemplate{character.at("sprite").get<std::string>()});
    }
    for (const auto& [name, list] : json.at("items").items()) {
        ColorType type = ParseType(name);
        std::vector<ColorItemTemplate> templates;
        for (const auto& item : list) templates.push_back({type, item.at("sprite").get<std::string>()});
        level.items.emplace_back(type, std::move(templates));
    }
    // Runs after the lists are read, since ItemsPerColor needs the first one. A longer list
    // passes: with 4 items in the first and 5 in another, the fifth is never spawned.
    for (const auto& [type, list] : level.items) {
        if (static_cast<int>(list.size()) < level.ItemsPerColor()) {
            throw std::invalid_argument("the items of " + std::string(ToString(type)) + " are fewer than the first list's");
        }
        // The type is copied into the capture because a structured binding cannot be captured by
        // name before C++20.
        bool hasCharacter = std::any_of(level.characters.begin(), level.characters.end(),
                                        [type = type](const auto& c) { return c.first == type; });
        if (!hasCharacter) throw std::invalid_argument("no character for " + std::string(ToString(type)));
    }
    return level;
}

}  // namespace

ColorSortLevels ColorSortLevelsFile::Parse(const std::string& jsonText) {
    ColorSortLevels levels;
    try {
        auto json = nlohmann::ordered_json::parse(jsonText);
        for (const auto& level : json.at("levels")) {
            try {
                levels.push_back(ParseLevel(level));
            } catch (const std::exception& e) {
                // Only good levels have been pushed, so size() is the zero-based index of the
                // failing one: an error in the third level reads "level 2".
                throw std::invalid_argument("level " + std::to_string(levels.size()) + ": " + e.what());
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Reached by broken JSON or a missing "levels" member. The invalid_argument thrown above
        // is not a JSON exception and passes by with its level index.
        throw std::invalid_argument(std::string("ColorSortLevelConfig: ") + e.what());
    }
    if (levels.empty()) throw std::invalid_argument("ColorSortLevelConfig: no levels");
    return levels;
}

ColorSortLevels ColorSortLevelsFile::LoadFile(const std::filesystem::path& file) {
    auto text = ReadTextFile(file);
    if (!text) throw std::runtime_error("ColorSortLevelConfig: cannot read " + file.string());
    try {
        return Parse(*text);
    } catch (const std::exception& e) {
        throw std::invalid_argument(file.filename().string() + ": " + e.what());
    }
}

}  // namespace app::color_sort
