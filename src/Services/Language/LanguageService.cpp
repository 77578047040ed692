/*
 * Picks the UI language at start-up, keeps it in the preferences and passes it to the
 * localisation. The constructor loads the country table, which Initialize consults only when no
 * choice is stored. Initialize and ChangeLanguage both set currentLanguage_ first, because the
 * save and localisation helpers read it from there.
 */
#include "Services/Language/LanguageService.h"

#include <cctype>

#include "Services/Language/LanguageMappingRoot.h"
#include "engine/core/Log.h"

namespace app {

LanguageService::LanguageService(PreferencesSaveLoadService& saveLoadService, ITextResources& resources,
                                 IDevice& device, ILocalization& localization)
    : saveLoadService_(saveLoadService), device_(device), localization_(localization) {
    // Without the table the mapping list stays empty and GetLanguageByRegion answers EN for any
    // region.
    auto text = resources.LoadText(mappingFileName);
    if (!text) {
        engine::Log::Error("Mapping JSON file not found in Resources.");
        return;
    }
    countryLanguageMappings_ = LanguageMappingRoot::Parse(*text).countries;
}

void LanguageService::Initialize() {
    Language language = Language::EN;
    if (!saveLoadService_.HasKey(CurrentLanguageSettingsKey)) {
        language = GetLanguageByRegion(device_.RegionCode());
    } else {
        // Load reads synchronously, so the result can be taken without awaiting; a damaged value
        // gives EN, not the region's language.
        auto load = saveLoadService_.Load<Language>(CurrentLanguageSettingsKey, Language::EN);
        language = load.GetResult();
    }
    currentLanguage_ = language;
    // Stores a language derived from the region too, so on later runs the stored value wins even
    // if the device's region has changed.
    SaveCurrentLanguageSettings();
    SetLanguageForLocalization();
}

void LanguageService::ChangeLanguage(Language language) {
    currentLanguage_ = language;
    SaveCurrentLanguageSettings();
    SetLanguageForLocalization();
    // Raised last, so handlers find the new language already stored and applied.
    OnLanguageChanged.Raise(language);
}

// The first entry with a matching code decides. Its languages are tried in order and the first one
// the enum knows wins: FR, ES, EN gives ES. When none is known the answer is EN, without a look at
// later entries.
Language LanguageService::GetLanguageByRegion(const std::string& regionCode) const {
    for (const auto& mapping : countryLanguageMappings_) {
        if (!detail::EqualsIgnoreCase(mapping.countryCode, regionCode)) continue;
        for (const auto& name : mapping.languages) {
            if (auto language = ParseEnum<Language>(name, true)) return *language;
        }
        return Language::EN;
    }
    return Language::EN;
}

std::string LanguageService::LanguageCode(Language language) {
    std::string code(ToString(language));
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

void LanguageService::SetLanguageForLocalization() { localization_.SetLanguage(LanguageCode(currentLanguage_)); }

void LanguageService::SaveCurrentLanguageSettings() {
    saveLoadService_.Save(CurrentLanguageSettingsKey, currentLanguage_);
}

}  // namespace app
