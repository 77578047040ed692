#pragma once
#include <exception>
#include <functional>
#include <map>
#include <string>

namespace engine {

// Where remote-configuration values are fetched from. Fetch starts one attempt; `done` runs later on the
// main thread (never inside Fetch) with either an error or the values.
class IRemoteConfigSource {
public:
    using Values = std::map<std::string, std::string>;
    using Done = std::function<void(std::exception_ptr error, Values values)>;
    virtual ~IRemoteConfigSource() = default;
    virtual void Fetch(Done done) = 0;
};

// The values of a JSON object text: strings as they are, other values as their JSON text. Throws
// CloudError when the text is not a JSON object.
IRemoteConfigSource::Values ParseRemoteConfigValues(const std::string& text, const std::string& origin);

}  // namespace engine
