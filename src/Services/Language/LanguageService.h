#pragma once
#include <string>
#include <vector>

#include "Platform/IDevice.h"
#include "Platform/ILocalization.h"
#include "Platform/ITextResources.h"
#include "Services/Language/CountryLanguageMapping.h"
#include "Services/Language/Language.h"
#include "Services/SaveLoad/PreferencesSaveLoadService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// The UI language: the stored choice, else the device region's language through the country table, else
// EN. Its initialise hook runs before every other, so the language is set before any service starts.
class LanguageService final : public engine::IInitializable {
public:
    static constexpr const char* CurrentLanguageSettingsKey = "CurrentLanguageV1.01";
    static constexpr const char* mappingFileName = "CountryLanguageMapping";

    using Inject = engine::Deps<PreferencesSaveLoadService, ITextResources, IDevice, ILocalization>;
    using Interfaces = engine::Types<engine::IInitializable>;

    // Reads the country table at once.
    LanguageService(PreferencesSaveLoadService& saveLoadService, ITextResources& resources, IDevice& device,
                    ILocalization& localization);

    // Chooses, stores and applies the language without raising OnLanguageChanged.
    void Initialize() override;

    Language CurrentLanguage() const { return currentLanguage_; }
    static constexpr Language DefaultLanguage() { return Language::EN; }
    // Sets, stores, applies and announces the language, also when it is the current one.
    void ChangeLanguage(Language language);
    Language GetLanguageByRegion(const std::string& regionCode) const;

    // The localisation code of a language: its lower-case name.
    static std::string LanguageCode(Language language);

    engine::Event<Language> OnLanguageChanged;

private:
    void SetLanguageForLocalization();
    void SaveCurrentLanguageSettings();

    PreferencesSaveLoadService& saveLoadService_;
    IDevice& device_;
    ILocalization& localization_;
    std::vector<CountryLanguageMapping> countryLanguageMappings_;
    Language currentLanguage_ = Language::EN;
};

}  // namespace app
