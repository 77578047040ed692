#pragma once
#include "Services/Language/ICurrentLanguage.h"
#include "Services/Language/LanguageService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The sound keys' language, read from the UI language service at every call.
class LanguageServiceCurrentLanguage final : public ICurrentLanguage {
public:
    using Inject = engine::Deps<LanguageService>;
    using Interfaces = engine::Types<ICurrentLanguage>;
    explicit LanguageServiceCurrentLanguage(LanguageService& language) : language_(language) {}
    std::string CurrentLanguageName() const override { return std::string(ToString(language_.CurrentLanguage())); }

private:
    LanguageService& language_;
};

}  // namespace app
