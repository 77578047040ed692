#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/EngineLocalization.h"
#include "Platform/ICameraProvider.h"
#include "Platform/IDevice.h"
#include "Platform/ILocalization.h"
#include "Platform/IOnlineServicesCore.h"
#include "Platform/IPointerInput.h"
#include "Platform/IPreferenceStore.h"
#include "Platform/ITextResources.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "Services/FirebaseServices/ClipServicesSettings.h"
#include "engine/cloud/AnonymousAuth.h"
#include "engine/cloud/CrashReporter.h"
#include "engine/cloud/DependencyCheck.h"
#include "engine/cloud/IEventSink.h"
#include "engine/cloud/RemoteConfig.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/di/DiContainer.h"
#include "engine/haptics/IHaptics.h"

namespace app {

// The cloud backend's clients and the run's clip settings.
struct CloudPorts {
    std::unique_ptr<engine::PlayerPrefs> signInStore;  // keeps the anonymous user id
    std::unique_ptr<engine::AnonymousAuth> auth;
    std::unique_ptr<engine::RemoteConfig> remoteConfig;
    std::unique_ptr<engine::DependencyCheck> dependencies;
    std::unique_ptr<engine::CrashReporter> crashes;
    ClipServicesSettings clips;
};

// What the app is given by the platform; the registry binds each by instance. Every member must be set,
// unless it says it is optional.
struct ApplicationPorts {
    std::unique_ptr<IPreferenceStore> preferences;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<ILocalization> localization;
    std::unique_ptr<ITextResources> textResources;
    std::unique_ptr<IOnlineServicesCore> onlineServices;
    std::unique_ptr<IPointerInput> pointer;
    std::unique_ptr<ICameraProvider> cameras;
    // Where analytics, social and attribution events go (the data folder's event journal in the app).
    std::unique_ptr<engine::IEventSink> events;
    // The install-attribution key setting; empty turns the attribution client off.
    std::string attributionKey;
    CloudPorts cloud;
    std::unique_ptr<engine::IHaptics> haptics;
    // Optional: the generator every draw goes through (a seeded one when unset), so a run can be replayed.
    std::shared_ptr<IRandomGenerator> random;
};

// Binds every port by instance, as the project registry expects before it is installed.
inline void BindPorts(engine::DiContainer& c, ApplicationPorts& ports) {
    c.BindInstance(*ports.preferences);
    c.BindInstance(*ports.device);
    c.BindInstance(*ports.localization);
    // The engine's tables, for scene components that show terms (LocalizedText).
    if (auto* tables = dynamic_cast<EngineLocalization*>(ports.localization.get())) c.BindInstance(tables->Engine());
    c.BindInstance(*ports.textResources);
    c.BindInstance(*ports.onlineServices);
    c.BindInstance(*ports.pointer);
    c.BindInstance(*ports.cameras);
    c.BindInstance(*ports.events);
    c.BindInstance(*ports.haptics);
    c.BindInstance(*ports.cloud.auth);
    c.BindInstance(*ports.cloud.remoteConfig);
    c.BindInstance(*ports.cloud.dependencies);
    c.BindInstance(*ports.cloud.crashes);
    c.BindInstance(ports.cloud.clips);
    if (ports.random) c.BindInstance(ports.random);
}

// Cloud clients over local parts: sign-in kept in `signInFile`, remote values from `remoteSource`.
CloudPorts MakeCloudPorts(engine::Runtime& runtime, const std::filesystem::path& signInFile,
                          std::unique_ptr<engine::IRemoteConfigSource> remoteSource, ClipServicesSettings clips);

}  // namespace app
