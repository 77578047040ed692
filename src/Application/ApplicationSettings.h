#pragma once
#include <filesystem>
#include <string>

namespace app {

// What a run is started with (from the command line and settings file).
struct ApplicationSettings {
    std::filesystem::path dataDir;  // empty: nothing is kept across runs
    std::string region;             // empty: the device's own
    bool offline = false;
};

}  // namespace app
