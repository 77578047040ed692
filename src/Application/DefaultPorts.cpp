#include "Application/DefaultPorts.h"


#include "Platform/ContentTextResources.h"
#include "Platform/EngineCameraProvider.h"
#include "Platform/EngineDevice.h"
#include "Platform/EngineInputPointer.h"
#include "Platform/EngineLocalization.h"
#include "Platform/MemoryPreferenceStore.h"
#include "Platform/PlayerPrefsStore.h"
#include "engine/cloud/EventJournal.h"
#include "engine/cloud/FileStoreReachabilityProbe.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/core/Log.h"
#include "engine/device/SystemUrlOpener.h"
#include "engine/haptics/SdlHaptics.h"
#include "engine/tasks/Delay.h"

namespace app {
namespace {

class LocalOnlineServicesCore final : public IOnlineServicesCore {
public:
    engine::Task<> Initialize(std::string environment) override {
        engine::Log::Info("Online services core \"{}\"", environment);
        co_await engine::NextFrame();
    }
};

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
    std::string bucket = settings.bucket.empty() ? std::string(BERRYLAND_BUCKET_DIR) : settings.bucket;
    ports.device = std::make_unique<EngineDevice>(std::make_unique<engine::Device>(
        runtime, options, std::make_unique<engine::FileStoreReachabilityProbe>(bucket, runtime.GetClock()),
        std::make_unique<engine::SystemUrlOpener>()));
    ports.localization = std::make_unique<EngineLocalization>(content / "i18n");
    ports.textResources = std::make_unique<ContentTextResources>(content);
    ports.onlineServices = std::make_unique<LocalOnlineServicesCore>();
    ports.pointer = std::make_unique<EngineInputPointer>();
    ports.cameras = std::make_unique<EngineCameraProvider>();
    ports.haptics = std::make_unique<engine::SdlHaptics>();
    if (settings.dataDir.empty()) {
        ports.events = std::make_unique<engine::RecordingEventSink>();
    } else {
        engine::EventJournal::Options journal;
        journal.collectorUrl = settings.eventCollector;
        ports.events = std::make_unique<engine::EventJournal>(settings.dataDir, runtime.Queue(), journal);
    }
    ports.attributionKey = settings.attributionKey;
    return ports;
}

}  // namespace app
