#pragma once
#include <filesystem>
#include <string>

namespace engine {

// What a loader is given: the key, its kind and, for kinds stored in files, the resolved file.
struct AssetFile {
    std::string key;
    std::string kind;
    std::filesystem::path path;  // empty for kinds that load by key alone
};

}  // namespace engine
