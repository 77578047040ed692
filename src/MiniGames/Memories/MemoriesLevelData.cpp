/*
 * Turns the text of a level file into plain level records. LoadFile reads the file and passes the
 * text to Parse, which keeps the entries in file order and does not check that the pictures fit
 * the grid. JSON errors are converted to std::invalid_argument, so malformed text and unknown
 * names reach the caller as one exception type.
 */
#include "MiniGames/Memories/MemoriesLevelData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Extensions/FileExtensions.h"

namespace app {
namespace {

// The word in `what` serves only the error text, telling a bad difficulty from a bad picture.
template <typename E>
E ParseName(const nlohmann::json& value, const char* what) {
    auto name = value.get<std::string>();
    auto parsed = ParseEnum<E>(name);
    if (!parsed) throw std::invalid_argument(std::string("unknown ") + what + " \"" + name + "\"");
    return *parsed;
}

}  // namespace

MemoriesLevelData MemoriesLevelData::Parse(const std::string& jsonText) {
    MemoriesLevelData data;
    try {
        auto json = nlohmann::json::parse(jsonText);
        for (const auto& entry : json.at("levels")) {
            Level level;
            level.difficulty = ParseName<LevelDifficultyType>(entry.at("difficulty"), "difficulty");
            level.rowsCount = entry.at("rowsCount").get<int>();
            level.columnsCount = entry.at("columnsCount").get<int>();
            // A missing time gives 3 seconds, and a missing leafsSize leaves the scale at 1, 1, 1.
            // Fields read with at() are required, as at() throws when the key is absent.
            level.memorizationTime = entry.value("memorizationTime", 3.0f);
            if (entry.contains("leafsSize")) {
                auto s = entry.at("leafsSize").get<std::vector<float>>();
                if (s.size() != 3) throw std::invalid_argument("leafsSize needs three numbers");
                level.leafsSize = {s[0], s[1], s[2]};
            }
            for (const auto& stage : entry.at("stages")) {
                MemoriesStage parsed;
                for (const auto& c : stage.at("characters")) parsed.characters.push_back(ParseName<LeafCharacters>(c, "picture"));
                level.stages.push_back(std::move(parsed));
            }
            data.levels.push_back(std::move(level));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(e.what());
    }
    return data;
}

MemoriesLevelData MemoriesLevelData::LoadFile(const std::filesystem::path& file) {
    auto text = ReadTextFile(file);
    if (!text) throw std::invalid_argument("cannot read " + file.string());
    try {
        return Parse(*text);
    } catch (const std::invalid_argument& e) {
        // Parse does not know the file, so its name is put in front of the message here.
        throw std::invalid_argument(file.filename().string() + ": " + e.what());
    }
}

}  // namespace app
