/*
 * Passes clip requests on to the loader and the storage, turning clip ids into the text names the
 * storage works with.
 */
#include "Cartoons/CartoonsParts/CartoonClips.h"

#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace app {

engine::Task<> CartoonClips::LoadClip(ClipNames clip, bool isBackgroundLoading) {
    return clipsLoader_.LoadClip(clip, isBackgroundLoading);
}

engine::Task<> CartoonClips::LoadClips(std::vector<ClipNames> clips, bool isBackgroundLoading) {
    return clipsLoader_.LoadClip(std::move(clips), isBackgroundLoading);
}

bool CartoonClips::CheckIfContentDownloaded(const std::vector<ClipNames>& clips) const {
    std::vector<std::string> names;
    for (ClipNames clip : clips) names.emplace_back(ToString(clip));
    return storageService_.CheckIfContentDownloaded(names);
}

// Uses the forms that report through an error code, so a locked file does not throw into the
// part's preparation. A file that is already gone gives false and no error, so neither line is
// logged.
void CartoonClips::RemoveClip(ClipNames clip) {
    std::filesystem::path file = storageService_.LocalPath(std::string(ToString(clip)));
    std::error_code ec;
    if (std::filesystem::remove(file, ec)) engine::Log::Warning("Removed the stored clip {}, which cannot be played", file.string());
    if (ec) engine::Log::Error("The stored clip {} cannot be removed: {}", file.string(), ec.message());
}

}  // namespace app
