#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The content build's map from keys to files: {"assets": {"<key>": {"file": "<relative>", "kind": "<kind>"}}}.
// Read once from `<root>/manifest.json`; without that file, Present() is false and keys are found by
// probing `<root>/<key>.<ext>`.
class AssetManifest {
public:
    struct Entry {
        std::filesystem::path file;  // relative to the root
        std::string kind;
    };

    // Throws std::runtime_error when the manifest exists but cannot be read or parsed.
    static AssetManifest Read(const std::filesystem::path& root);

    bool Present() const { return present_; }
    std::optional<Entry> Find(const std::string& key) const;

private:
    bool present_ = false;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
