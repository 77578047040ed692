/*
 * Turns an entry's JSON text into scene data and reports bad content as std::invalid_argument,
 * whichever step found it.
 */
#include "MiniGames/Forms/FormsSceneData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Extensions/FileExtensions.h"

namespace app {
namespace {

ShapeType ParseType(const nlohmann::json& value) {
    auto name = value.get<std::string>();
    auto type = ParseEnum<ShapeType>(name);
    if (!type) throw std::invalid_argument("unknown shape \"" + name + "\"");
    return *type;
}

engine::Vector2 ParsePoint(const nlohmann::json& value) {
    auto p = value.get<std::vector<float>>();
    // Exactly two: [1.5, -2] gives x 1.5 and y -2, and a third number is refused rather than
    // dropped.
    if (p.size() != 2) throw std::invalid_argument("a place needs two numbers");
    return {p[0], p[1]};
}

}  // namespace

FormsSceneData FormsSceneData::Parse(const std::string& jsonText) {
    FormsSceneData data;
    try {
        auto json = nlohmann::json::parse(jsonText);
        // at() throws on a missing key, so each key read here is required; an empty list of
        // grooves or shapes still passes and is left to FindDataFault.
        data.basketArt = json.at("basket").get<std::string>();
        data.basketPosition = ParsePoint(json.at("basketPosition"));
        for (const auto& g : json.at("grooves")) {
            data.grooves.push_back({ParseType(g.at("type")), ParsePoint(g.at("position"))});
        }
        for (const auto& s : json.at("shapes")) data.shapes.push_back(ParseType(s));
        data.demoShape = ParseType(json.at("demoShape"));
    } catch (const nlohmann::json::exception& e) {
        // Only the library's own errors need converting; those of ParseType and ParsePoint already
        // have this type and pass through.
        throw std::invalid_argument(e.what());
    }
    return data;
}

FormsSceneData FormsSceneData::LoadFile(const std::filesystem::path& file) {
    auto text = ReadTextFile(file);
    // Thrown outside the try below, as it names the file already.
    if (!text) throw std::invalid_argument("cannot read " + file.string());
    try {
        return Parse(*text);
    } catch (const std::invalid_argument& e) {
        // Adds the file's name, which Parse does not know.
        throw std::invalid_argument(file.filename().string() + ": " + e.what());
    }
}

}  // namespace app
