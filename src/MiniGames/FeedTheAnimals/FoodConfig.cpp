#include "MiniGames/FeedTheAnimals/FoodConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Extensions/FileExtensions.h"

namespace app::feed_animals {

std::vector<FoodData> FoodConfig::Parse(const std::string& jsonText) {
    std::vector<FoodData> items;
    try {
        auto json = nlohmann::json::parse(jsonText);
        for (const auto& entry : json.at("items")) {
            auto name = entry.at("type").get<std::string>();
            auto type = ParseEnum<FoodType>(name);
            if (!type) throw std::invalid_argument("FoodConfig: unknown food \"" + name + "\"");
            items.push_back({*type, entry.at("isEdible").get<bool>(), entry.at("sprite").get<std::string>(),
                             entry.at("wrongSprite").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("FoodConfig: ") + e.what());
    }
    return items;
}

std::vector<FoodData> FoodConfig::LoadFile(const std::filesystem::path& file) {
    auto text = ReadTextFile(file);
    if (!text) throw std::runtime_error("FoodConfig: cannot read " + file.string());
    return Parse(*text);
}

}  // namespace app::feed_animals
