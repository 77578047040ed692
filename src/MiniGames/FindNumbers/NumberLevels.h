#pragma once
#include <filesystem>
#include <functional>
#include <map>

#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "MiniGames/FindNumbers/NumberLevel.h"

namespace engine {
class GameObject;
}

namespace app {

class NumberShape;

// The game's data asset: each digit's panel looks, and the template of one panel outline.
class NumberLevels {
public:
    static constexpr const char* Key = "FindNumbers";
    using ShapeTemplate = std::function<NumberShape&(engine::GameObject& parent)>;

    std::map<LevelNumbersType, NumberLevel> gameLevels;
    ShapeTemplate numberShape;

    // Throws std::out_of_range naming the digit when it has no entry.
    const NumberLevel& GetLevels(LevelNumbersType level) const;
    bool Has(LevelNumbersType level) const { return gameLevels.count(level) > 0; }

    // {"gameLevels": {"<digit name>": {"NumberEmpty": "<sprite key>", "NumberFull": "<sprite key>"}}}; a
    // file that cannot be read, an unknown digit or a missing sprite throws std::runtime_error naming them.
    static NumberLevels LoadFile(const std::filesystem::path& file);
};

}  // namespace app
