#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "MiniGames/LevelDifficultyType.h"
#include "MiniGames/Memories/MemoriesStage.h"
#include "engine/core/Vector3.h"

namespace app {

// A memory entry's authored levels (content/data/<Entry>Levels.json): per difficulty, in the order the
// selector offers them, the grid size, the stages' pictures, the memorisation time and the cards' scale.
// A file that cannot be read, or names an unknown difficulty or picture, throws std::invalid_argument
// naming the file and the field; whether a level can be played is the level's own check.
struct MemoriesLevelData {
    struct Level {
        LevelDifficultyType difficulty = LevelDifficultyType::Easy;
        int rowsCount = 0;
        int columnsCount = 0;
        std::vector<MemoriesStage> stages;
        float memorizationTime = 3.0f;
        engine::Vector3 leafsSize{1.0f, 1.0f, 1.0f};
    };
    std::vector<Level> levels;

    static MemoriesLevelData Parse(const std::string& jsonText);
    static MemoriesLevelData LoadFile(const std::filesystem::path& file);
};

}  // namespace app
