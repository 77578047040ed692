#pragma once
#include "Services/Language/Language.h"
#include "Services/Language/LanguageService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Tries the language service by hand: ChangeLanguage switches the app to `language`.
class LocalizationServiceApiDebug : public engine::Component {
public:
    using ConstructInject = engine::Deps<LanguageService>;

    Language language = Language::EN;

    void Construct(LanguageService& languageService) { languageService_ = &languageService; }

    void ChangeLanguage() {
        if (languageService_) languageService_->ChangeLanguage(language);
    }

private:
    LanguageService* languageService_ = nullptr;
};

}  // namespace app
