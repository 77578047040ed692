#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Services/ActivitySelecting/MiniGameOrderConfigData.h"

namespace app {

// The authored list of games the random loop draws from (content/data/MiniGameOrderConfig.json):
//   {"miniGameOrderConfigData": [{"gameName": "Frog", "orderNumber": 1}, ...]}
// Game names are the MiniGameNames names. A malformed file or an unknown name is an error naming it.
struct MiniGameOrderConfig {
    static constexpr const char* Key = "MiniGameOrderConfig";

    std::vector<MiniGameOrderConfigData> miniGameOrderConfigData;

    static MiniGameOrderConfig Parse(const std::string& jsonText);
    static MiniGameOrderConfig LoadFile(const std::filesystem::path& file);
};

}  // namespace app
