#pragma once
#include <map>
#include <string>

#include "Services/FirebaseServices/ClipServicesSettings.h"
#include "engine/cloud/DependencyCheck.h"
#include "engine/cloud/RemoteConfig.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"

namespace app {

// The remote configuration: sets the defaults, fetches (3 attempts, 2 s apart, with a 10-minute cache),
// activates, and keeps the support mail address. Set up once per run, by the first Setup that finds the
// backend available. A remote address is used only when it is a plain mail address; otherwise, and before
// the set-up, the built-in address applies. Main thread; lives for the whole run.
class FirebaseRemoteConfigsService {
public:
    static constexpr const char* SupportEmailKey = "SupportEmail";
    static constexpr const char* TestConfigKey = "TestConfig";
    static constexpr int FetchAttempts = 3;
    static constexpr double RetryDelaySeconds = 2.0;
    static constexpr double CacheExpirationSeconds = 600.0;

    using Inject = engine::Deps<engine::RemoteConfig, engine::DependencyCheck, ClipServicesSettings>;

    FirebaseRemoteConfigsService(engine::RemoteConfig& client, engine::DependencyCheck& dependencies,
                                 const ClipServicesSettings& settings);

    engine::Task<> Setup();
    std::string GetSupportLink() const;
    bool IsInitialized() const { return isInitialized_; }
    // The built-in support address.
    const std::string& SupportLink() const { return supportLink_; }

private:
    engine::Task<> FetchWithRetry();
    std::string GetValueOrDefault(const std::string& key, const std::string& defaultValue) const;

    engine::RemoteConfig& client_;
    engine::DependencyCheck& dependencies_;
    std::string supportLink_;
    std::map<std::string, std::string> defaultConfigs_;
    engine::RemoteConfig* remoteConfig_ = nullptr;
    std::string cachedSupportLink_;
    bool isInitialized_ = false;
};

}  // namespace app
