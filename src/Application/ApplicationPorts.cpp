/*
 * Builds the cloud clients over local parts and returns them as one bundle that owns them.
 */
#include "Application/ApplicationPorts.h"

namespace app {

CloudPorts MakeCloudPorts(engine::Runtime& runtime, const std::filesystem::path& signInFile,
                          std::unique_ptr<engine::IRemoteConfigSource> remoteSource, ClipServicesSettings clips) {
    CloudPorts cloud;
    cloud.signInStore = std::make_unique<engine::PlayerPrefs>(signInFile);
    // The store must exist before the sign-in client built on it. It lives on the heap, so its
    // address holds when the bundle is moved.
    cloud.auth = std::make_unique<engine::AnonymousAuth>(*cloud.signInStore, runtime.Queue());
    cloud.remoteConfig = std::make_unique<engine::RemoteConfig>(std::move(remoteSource), runtime.GetClock());
    cloud.dependencies = std::make_unique<engine::DependencyCheck>();
    cloud.crashes = std::make_unique<engine::CrashReporter>();
    cloud.clips = std::move(clips);
    return cloud;
}

}  // namespace app
