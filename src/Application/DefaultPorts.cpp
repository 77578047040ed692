/*
 * Builds the set of ports that a run works through, picking implementations from the settings.
 * Create fills one ApplicationPorts value and hands it back with ownership of the objects it made.
 * Whether dataDir is empty decides three things together: where preferences live, where events go
 * and where the sign-in file is kept. Two helpers settle the sign-in path and the source of remote
 * values, and both results go to MakeCloudPorts at the end.
 */
#include "Application/DefaultPorts.h"

#include <stdlib.h>
#include "Cameras/MainCameraProvider.h"
#include "Platform/ContentTextResources.h"
#include "Platform/EngineDevice.h"
#include "Platform/EngineInputPointer.h"
#include "Platform/EngineLocalization.h"
#include "Platform/MemoryPreferenceStore.h"
#include "Platform/PlayerPrefsStore.h"
#include "engine/cloud/EventJournal.h"
#include "engine/cloud/FileRemoteConfigSource.h"
#include "engine/cloud/HttpRemoteConfigSource.h"
#include "engine/cloud/FileStoreReachabilityProbe.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/core/Log.h"
#include "engine/device/SystemUrlOpener.h"
#include "engine/haptics/SdlHaptics.h"
#include "engine/tasks/Delay.h"
#include "BuildPaths.h"

namespace app {
namespace {

// Fills the online-services port without contacting a service: it logs the environment name and
// completes.
class LocalOnlineServicesCore final : public IOnlineServicesCore {
public:
    engine::Task<> Initialize(std::string environment) override {
        engine::Log::Info("Online services core \"{}\"", environment);
        // Waits one frame, so the task does not finish inside the call that starts it.
        co_await engine::NextFrame();
    }
};

// The anonymous user id lives beside the preferences; a run with no data folder keeps it in a fresh temp file.
std::filesystem::path SignInFile(const engine::Settings& settings) {
    if (!settings.dataDir.empty()) return std::filesystem::path(settings.dataDir) / "auth.json";
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string,
    // and afterwards it holds the real folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "berryland-auth-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "berryland-auth.json";
    return std::filesystem::path(pattern) / "auth.json";
}

// Remote values from the configured file or address, else the defaults shipped with the content.
std::unique_ptr<engine::IRemoteConfigSource> RemoteSource(engine::Runtime& runtime, const engine::Settings& settings,
                                                          const std::filesystem::path& content) {
    const std::string& where = settings.remoteConfig;
    // rfind from position 0 can match only at the start, so this is a case-sensitive prefix test:
    // a path such as conf/http.json gives npos and is read as a file.
    if (where.rfind("http://", 0) == 0 || where.rfind("https://", 0) == 0)
        return std::make_unique<engine::HttpRemoteConfigSource>(where, runtime.Queue());
    std::filesystem::path file = where.empty() ? content / "RemoteConfig.json" : std::filesystem::path(where);
    return std::make_unique<engine::FileRemoteConfigSource>(file, runtime.Queue());
}

}  // namespace

ApplicationPorts DefaultPorts::Create(engine::Runtime& runtime, const engine::Settings& settings) {
    const std::filesystem::path content = BERRYLAND_CONTENT_DIR;
    ApplicationPorts ports;
    if (settings.dataDir.empty()) {
        ports.preferences = std::make_unique<MemoryPreferenceStore>();
    } else {
        ports.preferences = std::make_unique<PlayerPrefsStore>(settings.dataDir);
    }
    engine::DeviceOptions options;
    options.region = settings.region;
    options.dataFolder = settings.dataDir;
    options.offline = settings.offline;
    options.storeScheme = settings.storeScheme;
    // An empty bucket setting falls back to the build's folder for the reachability probe only;
    // ClipServicesSettings below gets the setting as it stands.
    std::string bucket = settings.bucket.empty() ? std::string(BERRYLAND_BUCKET_DIR) : settings.bucket;
    // Ownership nests: the port takes the engine device, which in turn takes the probe and the
    // opener.
    ports.device = std::make_unique<EngineDevice>(std::make_unique<engine::Device>(
        runtime, options, std::make_unique<engine::FileStoreReachabilityProbe>(bucket, runtime.GetClock()),
        std::make_unique<engine::SystemUrlOpener>()));
    ports.localization = std::make_unique<EngineLocalization>(content / "i18n");
    ports.textResources = std::make_unique<ContentTextResources>(content);
    ports.onlineServices = std::make_unique<LocalOnlineServicesCore>();
    ports.pointer = std::make_unique<EngineInputPointer>();
    ports.cameras = std::make_unique<MainCameraProvider>();
    ports.haptics = std::make_unique<engine::SdlHaptics>();
    if (settings.dataDir.empty()) {
        ports.events = std::make_unique<engine::RecordingEventSink>();
    } else {
        engine::EventJournal::Options journal;
        journal.collectorUrl = settings.eventCollector;
        ports.events = std::make_unique<engine::EventJournal>(settings.dataDir, runtime.Queue(), journal);
    }
    ports.attributionKey = settings.attributionKey;
    ports.cloud = MakeCloudPorts(runtime, SignInFile(settings), RemoteSource(runtime, settings, content),
                                 ClipServicesSettings{settings.dataDir, settings.bucket, settings.supportEmail});
    return ports;
}

}  // namespace app
