#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "MiniGames/MissingElement/PictureLevel.h"
#include "MiniGames/MissingElement/PictureType.h"
#include "engine/core/Vector2.h"

namespace app {

// The game's data asset: for each picture its levels, indexed by difficulty, and where each level's
// outlines lie in the picture.
class PictureLevels {
public:
    static constexpr const char* Key = "MissingElement";

    struct SlotPlace {
        ShapeType type = ShapeType::Circle;
        engine::Vector2 position{};
    };
    struct PictureData {
        // By difficulty, like the levels.
        std::vector<std::vector<SlotPlace>> slots;
    };

    std::map<PictureType, std::vector<PictureLevel>> gameLevels;
    std::map<PictureType, PictureData> pictures;

    // Throws std::out_of_range naming the picture when it has no levels.
    const std::vector<PictureLevel>& GetLevels(PictureType type) const;

    // {"pictures": {"<Picture>": [{"MissingCount", "VisibleCount", "Shapes": ["<ShapeType>"...], "Slots":
    // [{"type", "x", "y"}...]}, ... one per difficulty]}}; each shape's template is made by `makeShape`. A
    // file that cannot be read or names an unknown picture or shape throws std::runtime_error naming it.
    static PictureLevels LoadFile(const std::filesystem::path& file,
                                  const std::function<ShapeTemplate(ShapeType)>& makeShape);

    // Why a picture's level cannot be played (a shape without an outline of its type, two outlines of one
    // type, shapes not matching the count to fill, more shapes on the panel than it has places); empty when
    // every level can.
    std::string Problem(int panelPlaces) const;
};

}  // namespace app
