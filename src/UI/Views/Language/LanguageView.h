#pragma once
#include <vector>

#include "Services/Language/Language.h"
#include "Services/Language/LanguageService.h"
#include "UI/Views/Language/LanguageCheckBox.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app {

// One check box per UI language. A choice switches the language (stored and announced even when it is the
// current one) and marks the current language's box only; the view stays open until its close controls
// close it.
class LanguageView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::Language;
    using ConstructInject = engine::Deps<LanguageService>;
    void Construct(LanguageService& languageService);

    std::vector<LanguageCheckBox*> languageCheckBoxes;

    void ChangeLanguage(Language language);
    void UpdateCheckBoxesState();

protected:
    void Awake() override;

private:
    LanguageService* languageService_ = nullptr;
    std::vector<engine::Subscription> selections_;
};

}  // namespace app
