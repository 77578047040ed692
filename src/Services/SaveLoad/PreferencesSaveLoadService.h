/*
 * Supplies the storage primitives that ISaveLoadService's templates are built on. Save and Load
 * convert between values and JSON text in the base class, so what passes through here is finished
 * text, handed to the store unchanged.
 */
#pragma once
#include <optional>
#include <string>

#include "Platform/IPreferenceStore.h"
#include "Services/SaveLoad/ISaveLoadService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// ISaveLoadService over the platform's preference store; the store decides when the text reaches the disk.
class PreferencesSaveLoadService final : public ISaveLoadService {
public:
    using Inject = engine::Deps<IPreferenceStore>;
    using Interfaces = engine::Types<ISaveLoadService>;

    explicit PreferencesSaveLoadService(IPreferenceStore& store) : store_(store) {}

    bool HasKey(const std::string& key) const override { return store_.HasKey(key); }

protected:
    void SaveText(const std::string& key, const std::string& text) override { store_.SetString(key, text); }
    // An empty optional is what makes the base class fall back to the caller's default.
    std::optional<std::string> LoadText(const std::string& key) const override { return store_.GetString(key); }

private:
    // Not owned; the store must outlive this service.
    IPreferenceStore& store_;
};

}  // namespace app
