/*
 * Forwards language switches and term lookups to an engine Localization that it owns and builds
 * from the tables folder; Engine() lends out that same object, which dies with this adapter.
 */
#pragma once
#include <filesystem>

#include "Platform/ILocalization.h"
#include "engine/i18n/Localization.h"

namespace app {

// ILocalization over the engine's tables.
class EngineLocalization final : public ILocalization {
public:
    explicit EngineLocalization(const std::filesystem::path& tablesFolder) : localization_(tablesFolder) {}
    void SetLanguage(const std::string& code) override { localization_.SetLanguage(code); }
    std::string GetTerm(const std::string& term) const override { return localization_.GetTerm(term); }
    engine::Localization& Engine() { return localization_; }

private:
    engine::Localization localization_;
};

}  // namespace app
