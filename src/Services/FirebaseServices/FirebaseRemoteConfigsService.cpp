/*
 * Fills the support address from remote configuration. Setup checks the backend, registers
 * defaults, lets FetchWithRetry try the network, activates the values and then caches one checked
 * address. GetSupportLink can be called at any time, because it falls back to the built-in address
 * until that cache is filled. A fetch that keeps failing does not stop the set-up.
 */
#include "Services/FirebaseServices/FirebaseRemoteConfigsService.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/settings/EmailAddress.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

FirebaseRemoteConfigsService::FirebaseRemoteConfigsService(engine::RemoteConfig& client,
                                                           engine::DependencyCheck& dependencies,
                                                           const ClipServicesSettings& settings)
    : client_(client), dependencies_(dependencies), supportLink_(settings.supportEmail) {}

std::string FirebaseRemoteConfigsService::GetSupportLink() const {
    return cachedSupportLink_.empty() ? supportLink_ : cachedSupportLink_;
}

std::string FirebaseRemoteConfigsService::GetValueOrDefault(const std::string& key,
                                                            const std::string& defaultValue) const {
    // A null client and an empty value are treated alike: both give the default.
    std::string value = remoteConfig_ ? remoteConfig_->GetValue(key).value : std::string();
    return value.empty() ? defaultValue : value;
}

engine::Task<> FirebaseRemoteConfigsService::Setup() {
    // The flag is set only at the very end, so a Setup that stopped early or threw is tried in
    // full by a later call.
    if (isInitialized_) co_return;
    engine::DependencyStatus status = co_await dependencies_.CheckAndFix();
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error("Firebase is not available, remote config is skipped. Dependency status: Unavailable");
        co_return;
    }
    remoteConfig_ = &client_;
    defaultConfigs_ = {{SupportEmailKey, supportLink_}, {TestConfigKey, "defaultValue"}};
    // Defaults go in before the fetch, so the keys have values to fall back on if every attempt
    // fails.
    remoteConfig_->SetDefaults(defaultConfigs_);

    co_await FetchWithRetry();
    // Reached after failed attempts as well, since FetchWithRetry returns normally once they are
    // used up.
    remoteConfig_->Activate();

    auto fetchTime = remoteConfig_->FetchTime();
    engine::Log::Info("FetchStatus: {0} {1}", engine::ToString(remoteConfig_->LastFetchStatus()),
                      fetchTime ? fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(*fetchTime)) : std::string("never"));
    for (const auto& key : remoteConfig_->Keys()) {
        engine::ConfigValue value = remoteConfig_->GetValue(key);
        engine::Log::Info("RemoteConfig [{0}] = '{1}' (source: {2})", key, value.value, engine::ToString(value.source));
    }

    std::string address = GetValueOrDefault(SupportEmailKey, supportLink_);
    // The built-in address skips the check, which also covers an empty remote value, already
    // replaced by it above.
    if (address != supportLink_ && !engine::IsPlainEmailAddress(address)) {
        // The address goes into a mailto: link; anything but a plain address could rewrite the mail.
        engine::Log::Warning("The remote support address is not a plain mail address; the built-in one is used");
        address = supportLink_;
    }
    cachedSupportLink_ = address;
    engine::Log::Info("Support link cached: " + cachedSupportLink_);
    isInitialized_ = true;
}

engine::Task<> FirebaseRemoteConfigsService::FetchWithRetry() {
    for (int attempt = 1; attempt <= FetchAttempts; ++attempt) {
        engine::Log::Info("RemoteConfig fetch attempt: {0}", attempt);
        // C++ allows no co_await inside a catch block, so the outcome is carried out of it to the
        // delay below.
        std::string failure;
        bool threw = false;
        try {
            co_await remoteConfig_->Fetch(CacheExpirationSeconds);
        } catch (const engine::OperationCanceled&) {
            // Cancellation is not retried: it leaves Setup too, with the flag still false.
            throw;
        } catch (const std::exception& e) {
            threw = true;
            failure = e.what();
        }
        // A fetch can end without throwing and still have failed, so the status must agree.
        if (!threw && remoteConfig_->LastFetchStatus() == engine::FetchStatus::Success) {
            engine::Log::Info("RemoteConfig fetch SUCCESS");
            co_return;
        }
        if (threw)
            engine::Log::Error("Fetch exception: {0}", failure);
        else
            engine::Log::Warning("Fetch failed: {0}", engine::ToString(remoteConfig_->LastFetchStatus()));
        // Follows every failed attempt, the last one too: three failures wait 3 x 2 = 6 s in all.
        co_await engine::Delay(RetryDelaySeconds);
    }
    engine::Log::Warning("RemoteConfig fetch failed after retries, using cached/default values");
}

}  // namespace app
