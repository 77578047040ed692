#include "MiniGames/FeedTheAnimals/FoodConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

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
    std::ifstream in(file);
    if (!in) throw std::runtime_error("FoodConfig: cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace app::feed_animals
