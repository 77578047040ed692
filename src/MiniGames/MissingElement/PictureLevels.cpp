/*
 * Reads the JSON data into two maps keyed by picture: gameLevels holds the counts and shapes,
 * pictures holds the places of the outlines. Entry d in both lists describes the same difficulty,
 * because LoadFile extends them together. LoadFile refuses only what it cannot read or name;
 * whether the numbers make a playable game is decided by Problem, so data that loads may still be
 * unfit.
 */
#include "MiniGames/MissingElement/PictureLevels.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace app {

// The returned reference points into the map, so it must not outlive this object.
const std::vector<PictureLevel>& PictureLevels::GetLevels(PictureType type) const {
    auto it = gameLevels.find(type);
    if (it == gameLevels.end()) throw std::out_of_range(fmt::format("No picture levels for {}", ToString(type)));
    return it->second;
}

PictureLevels PictureLevels::LoadFile(const std::filesystem::path& file,
                                      const std::function<ShapeTemplate(ShapeType)>& makeShape) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    PictureLevels levels;
    try {
        auto shapeType = [](const std::string& name) {
            auto type = ParseEnum<ShapeType>(name);
            if (!type) throw std::runtime_error(fmt::format("unknown shape '{}'", name));
            return *type;
        };
        nlohmann::json root = nlohmann::json::parse(in);
        for (const auto& [name, entries] : root.at("pictures").items()) {
            auto picture = ParseEnum<PictureType>(name);
            if (!picture) throw std::runtime_error(fmt::format("unknown picture '{}'", name));
            // Indexing creates the entry even when the picture's array is empty; Problem then
            // catches it by its count of difficulties, not as a missing picture.
            auto& list = levels.gameLevels[*picture];
            auto& data = levels.pictures[*picture];
            for (const auto& entry : entries) {
                PictureLevel level;
                level.MissingCount = entry.at("MissingCount").get<int>();
                level.VisibleCount = entry.at("VisibleCount").get<int>();
                // The order in the file is kept, and makeShape yields a template here, so loading
                // creates no shape.
                for (const auto& s : entry.at("Shapes")) level.Shapes.push_back(makeShape(shapeType(s.get<std::string>())));
                std::vector<SlotPlace> slots;
                for (const auto& s : entry.at("Slots")) {
                    slots.push_back({shapeType(s.at("type").get<std::string>()),
                                     {s.at("x").get<float>(), s.at("y").get<float>()}});
                }
                // Both lists grow only after the whole entry has been parsed, which keeps their
                // indexes in step.
                list.push_back(std::move(level));
                data.slots.push_back(std::move(slots));
            }
        }
    } catch (const std::exception& e) {
        // Puts the file's path in front of any failure inside, such as an unknown shape name or a
        // missing key.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
    return levels;
}

// Returns the first problem found as text, or an empty string when the data is fit. The counts are
// checked before the levels are walked, so each picture has at least three by then.
std::string PictureLevels::Problem(int panelPlaces) const {
    for (PictureType picture : AllValues<PictureType>()) {
        auto levelsIt = gameLevels.find(picture);
        auto dataIt = pictures.find(picture);
        if (levelsIt == gameLevels.end() || dataIt == pictures.end())
            return fmt::format("{} has no levels", ToString(picture));
        if (levelsIt->second.size() < 3 || dataIt->second.slots.size() < 3)
            return fmt::format("{} has fewer than three difficulties", ToString(picture));
        for (size_t d = 0; d < levelsIt->second.size(); ++d) {
            const PictureLevel& level = levelsIt->second[d];
            // The index comes from the levels' list; LoadFile gives the outlines' list the same
            // length.
            const auto& slots = dataIt->second.slots[d];
            std::set<ShapeType> slotTypes;
            for (const auto& slot : slots) {
                if (!slotTypes.insert(slot.type).second)
                    return fmt::format("{} level {} has two {} outlines", ToString(picture), d, ToString(slot.type));
            }
            // Sizes are cast to int so that a negative MissingCount compares as negative and is
            // refused. Three shapes with MissingCount 3 and four outlines pass; five shapes with
            // MissingCount 5 and four outlines do not.
            if (static_cast<int>(level.Shapes.size()) != level.MissingCount || level.MissingCount > static_cast<int>(slots.size()))
                return fmt::format("{} level {} has {} shapes for {} to fill", ToString(picture), d, level.Shapes.size(),
                                   level.MissingCount);
            if (level.VisibleCount < 1 || level.VisibleCount > panelPlaces)
                return fmt::format("{} level {} shows {} shapes on {} places", ToString(picture), d, level.VisibleCount,
                                   panelPlaces);
            std::set<ShapeType> shapeTypes;
            for (const auto& shape : level.Shapes) {
                if (!shapeTypes.insert(shape.type).second)
                    return fmt::format("{} level {} has two {} shapes", ToString(picture), d, ToString(shape.type));
                // With no type repeated on either side, this gives each shape exactly one outline
                // of its own, while spare outlines are allowed.
                if (!slotTypes.count(shape.type))
                    return fmt::format("{} level {} has no outline for {}", ToString(picture), d, ToString(shape.type));
            }
        }
    }
    return {};
}

}  // namespace app
