#pragma once
#include <exception>
#include <optional>
#include <string>

#include "Services/SaveLoad/SavedValue.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

namespace app {

// Values kept across runs, each as its JSON text under a key (see SavedValue). A missing key reads as the
// caller's default with an info line; a stored text that is not a value of the type reads as the default
// with a warning, so one damaged value never stops the app (the next Save replaces it).
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    template <typename T>
    void Save(const std::string& key, const T& data) {
        SaveText(key, SavedValue<T>::Write(data));
    }

    // Completes at once: reading is synchronous.
    template <typename T>
    engine::Task<T> Load(std::string key, T defaultValue) {
        co_return Read<T>(key, std::move(defaultValue));
    }

    virtual bool HasKey(const std::string& key) const = 0;

protected:
    virtual void SaveText(const std::string& key, const std::string& text) = 0;
    virtual std::optional<std::string> LoadText(const std::string& key) const = 0;

private:
    template <typename T>
    T Read(const std::string& key, T defaultValue) const {
        auto text = LoadText(key);
        if (!text) {
            engine::Log::Info("{} not found. Return default value", key);
            return defaultValue;
        }
        try {
            return SavedValue<T>::Read(*text);
        } catch (const std::exception& e) {
            engine::Log::Warning("{} holds an unreadable value ({}). Return default value", key, e.what());
            return defaultValue;
        }
    }
};

}  // namespace app
