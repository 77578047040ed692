#pragma once
#include <filesystem>
#include <string>

namespace app {

// The run's settings the cloud and clip services read: where clips are kept, where they are downloaded
// from (a folder or an http(s) URL whose root holds "Android/<LANG>/"), and the built-in support address.
struct ClipServicesSettings {
    std::filesystem::path dataFolder;
    std::string bucket;
    std::string supportEmail;
};

}  // namespace app
