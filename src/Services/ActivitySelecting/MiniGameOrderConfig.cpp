/*
 * Reads the order list from JSON text or a file, and throws rather than return a partial list.
 */
#include "Services/ActivitySelecting/MiniGameOrderConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Extensions/FileExtensions.h"

namespace app {

MiniGameOrderConfig MiniGameOrderConfig::Parse(const std::string& jsonText) {
    MiniGameOrderConfig config;
    try {
        auto json = nlohmann::json::parse(jsonText);
        for (const auto& entry : json.at("miniGameOrderConfigData")) {
            auto name = entry.at("gameName").get<std::string>();
            auto game = ParseEnum<MiniGameNames>(name);
            if (!game) throw std::invalid_argument("unknown game \"" + name + "\"");
            // Entries keep the file's order and duplicates stay; MiniGamePlayer sorts them later.
            config.miniGameOrderConfigData.push_back({*game, entry.at("orderNumber").get<int32_t>()});
        }
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, missing keys and wrong types all become invalid_argument here. The
        // unknown-game error above is no JSON exception, so it passes through unchanged.
        throw std::invalid_argument(std::string("MiniGameOrderConfig: ") + e.what());
    }
    return config;
}

MiniGameOrderConfig MiniGameOrderConfig::LoadFile(const std::filesystem::path& file) {
    auto text = ReadTextFile(file);
    if (!text) throw std::runtime_error("MiniGameOrderConfig: cannot read " + file.string());
    return Parse(*text);
}

}  // namespace app
