/*
 * Reads the panel sprites of each digit from a JSON file and looks them up by digit. LoadFile
 * fills only gameLevels; numberShape stays empty and has to be assigned separately, because
 * NumbersFactory::Create throws on an empty template. Loading is all or nothing: one bad entry
 * throws and the partly filled table is dropped.
 */
#include "MiniGames/FindNumbers/NumberLevels.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace app {

const NumberLevel& NumberLevels::GetLevels(LevelNumbersType level) const {
    auto it = gameLevels.find(level);
    if (it == gameLevels.end())
        throw std::out_of_range(fmt::format("No number level for {}", ToString(level)));
    return it->second;
}

NumberLevels NumberLevels::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    NumberLevels levels;
    // Malformed JSON, a missing key and an unknown digit all end in the catch below, which puts
    // the file path in front of their message.
    try {
        nlohmann::json root = nlohmann::json::parse(in);
        for (const auto& [name, entry] : root.at("gameLevels").items()) {
            auto digit = ParseEnum<LevelNumbersType>(name);
            if (!digit) throw std::runtime_error(fmt::format("unknown digit '{}'", name));
            NumberLevel level;
            level.NumberEmpty = engine::Sprite::Load(entry.at("NumberEmpty").get<std::string>());
            level.NumberFull = engine::Sprite::Load(entry.at("NumberFull").get<std::string>());
            levels.gameLevels[*digit] = std::move(level);
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
    // A digit the file leaves out is no error here; it shows up when GetLevels is asked for it,
    // and Has can tell beforehand.
    return levels;
}

}  // namespace app
