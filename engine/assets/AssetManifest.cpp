/*
 * Loads the content manifest into a key table and answers lookups from it. A missing file yields
 * an empty manifest that is not marked present, whereas one that cannot be opened or parsed
 * throws.
 */
#include "engine/assets/AssetManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

AssetManifest AssetManifest::Read(const std::filesystem::path& root) {
    AssetManifest manifest;
    auto path = root / "manifest.json";
    std::error_code ec;
    // With an error_code the check returns false instead of throwing, so a path that cannot be
    // examined counts as having no manifest.
    if (!std::filesystem::is_regular_file(path, ec)) return manifest;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Cannot read the asset manifest " + path.string());
    try {
        auto doc = nlohmann::json::parse(in);
        for (auto& [key, entry] : doc.at("assets").items()) {
            // A missing field or a wrong type throws a JSON exception here, and so ends in the
            // same "malformed" error as bad syntax.
            manifest.entries_[key] = Entry{entry.at("file").get<std::string>(), entry.at("kind").get<std::string>()};
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("The asset manifest " + path.string() + " is malformed: " + e.what());
    }
    manifest.present_ = true;
    return manifest;
}

std::optional<AssetManifest::Entry> AssetManifest::Find(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
