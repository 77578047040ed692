#pragma once
#include <string>

#include "Platform/ILocalization.h"
#include "Services/Language/Language.h"
#include "Services/Language/LanguageService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Shows a localisation term's text in the TextLabel of its object, and shows it anew when the UI language
// changes. Without injection the label shows the term itself.
class LocalizedText : public engine::Component {
public:
    using ConstructInject = engine::Deps<ILocalization, LanguageService>;
    void Construct(ILocalization& localization, LanguageService& languageService);

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);

protected:
    void Awake() override;

private:
    void Apply();

    std::string term_;
    ILocalization* localization_ = nullptr;
    LanguageService* languageService_ = nullptr;
    engine::Subscription languageChanged_;
};

}  // namespace app
