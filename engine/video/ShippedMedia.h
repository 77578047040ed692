#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The file of a video shipped with the app, by its content key ("Clips/Onboarding1_EN"): the file the
// content manifest names for a video of that key, or, when the manifest has none, `<key>.mp4` below the
// content folder, so that opening it fails the usual way (MediaErrorCode::FileNotFound) and never throws.
std::filesystem::path ShippedMediaPath(const std::string& key);

}  // namespace engine
