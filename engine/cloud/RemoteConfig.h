#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/cloud/ConfigValue.h"
#include "engine/cloud/IRemoteConfigSource.h"
#include "engine/core/Clock.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

enum class FetchStatus { NoFetchYet, Success, Failure };

const char* ToString(FetchStatus status);

// Remote configuration: defaults set by the app, values fetched from a source and made visible only by
// Activate(). A fetch within `cacheExpirationSeconds` (on `clock`) of the last successful one answers from
// the cache without asking the source. A failed fetch throws CloudError, sets LastFetchStatus to Failure
// and keeps what was fetched before. Main thread.
class RemoteConfig {
public:
    using Values = IRemoteConfigSource::Values;

    RemoteConfig(std::unique_ptr<IRemoteConfigSource> source, const Clock& clock);

    void SetDefaults(Values defaults);
    Task<> Fetch(double cacheExpirationSeconds = 600.0, CancellationToken token = {});
    // Makes the last fetched values the active ones; false when there was nothing new to activate.
    bool Activate();

    FetchStatus LastFetchStatus() const;
    // Wall-clock time of the last successful fetch.
    std::optional<std::chrono::system_clock::time_point> FetchTime() const;

    // The keys of the defaults and the active values, sorted.
    std::vector<std::string> Keys() const;
    ConfigValue GetValue(const std::string& key) const;

    struct State;

private:
    std::unique_ptr<IRemoteConfigSource> source_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
