/*
 * Looks a content key up as an mp4 video and turns a failed lookup into a logged warning and a
 * path built from the key.
 */
#include "engine/video/ShippedMedia.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

std::filesystem::path ShippedMediaPath(const std::string& key) {
    try {
        return Assets::Resolve(key, "video", {"mp4"}).path;
    } catch (const AssetError& e) {
        Log::Warning("{}", e.what());
        return Assets::ContentRoot() / (key + ".mp4");
    }
}

}  // namespace engine
