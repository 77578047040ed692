#pragma once
#include <optional>
#include <string>

namespace app {

// The platform's key-value preference store: text values by key, kept across runs.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    // None when the key is missing.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace app
