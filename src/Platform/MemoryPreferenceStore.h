#pragma once
#include <map>
#include <optional>
#include <string>

#include "Platform/IPreferenceStore.h"

namespace app {

// A preference store that forgets everything at the end of the run (tests, and runs without a data folder).
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    std::optional<std::string> GetString(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace app
