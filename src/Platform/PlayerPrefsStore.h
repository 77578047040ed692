#pragma once
#include <filesystem>

#include "Platform/IPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

// The preference store of a run: the engine's PlayerPrefs file (every save written atomically).
class PlayerPrefsStore final : public IPreferenceStore {
public:
    static constexpr const char* FileName = "prefs.json";

    explicit PlayerPrefsStore(const std::filesystem::path& dataFolder) : prefs_(dataFolder / FileName) {}

    bool HasKey(const std::string& key) const override { return prefs_.HasKey(key); }
    std::optional<std::string> GetString(const std::string& key) const override {
        if (!prefs_.HasKey(key)) return std::nullopt;
        return prefs_.GetString(key);
    }
    void SetString(const std::string& key, const std::string& value) override { prefs_.SetString(key, value); }

private:
    engine::PlayerPrefs prefs_;
};

}  // namespace app
