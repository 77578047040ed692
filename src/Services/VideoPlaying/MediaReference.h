#pragma once
#include <filesystem>
#include <string>

namespace app {

enum class MediaPathKind { RelativeToPersistentData };

// Where a player finds a clip: a path of a kind (downloaded clips lie in the persistent data folder).
struct MediaReference {
    std::string path;
    MediaPathKind kind = MediaPathKind::RelativeToPersistentData;

    std::filesystem::path Resolve(const std::filesystem::path& persistentDataFolder) const {
        return persistentDataFolder / path;
    }
};

}  // namespace app
