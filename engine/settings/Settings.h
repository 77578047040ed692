#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// What a run is configured with: settings.json beside the executable, then the command line over it.
// Everything that differs between machines or must stay out of source (the bucket, the support address,
// the attribution key, the event collector) comes from here. Reading fails with SettingsError on an unknown
// flag or key and on a malformed value; nothing is half-applied by a failed read of Load().
struct Settings {
    std::string dataDir;         // --data-dir; empty: the platform's data folder
    std::string bucket;          // --bucket URL|DIR; empty: the bucket folder of the build
    std::string language;        // --language, a lower-case code; empty: chosen from the region
    std::string region;          // --region, two letters, stored upper-case; empty: from the locale
    bool offline = false;        // --offline
    int windowWidth = 1280;      // --window WxH
    int windowHeight = 720;
    bool fullscreen = false;     // --fullscreen
    bool headless = false;       // --headless
    long frames = -1;            // --frames N; -1: until quit
    std::string screenshot;      // --screenshot FILE
    bool dev = false;            // --dev
    std::string supportEmail;    // --support-email
    std::string attributionKey;  // --attribution-key
    std::string eventCollector;  // settings.json only: http(s) URL the event clients post batches to
    std::string remoteConfig;    // settings.json only: a JSON file or an http(s) URL of remote values
    std::string storeScheme = "market";  // settings.json only: the app store's URL scheme for OpenURL
    std::string renderer;        // --renderer software|accelerated; empty: chosen by what drawing costs

    // Reads `settingsFile` when it exists, then applies `args` (without the program name).
    static Settings Load(const std::filesystem::path& settingsFile, const std::vector<std::string>& args);

    void ApplyJson(const nlohmann::json& object);
    void ApplyFlags(const std::vector<std::string>& args);

    // True when the bucket names an HTTP(S) store rather than a folder.
    bool BucketIsUrl() const;

    static const char* Usage();
};

}  // namespace engine
