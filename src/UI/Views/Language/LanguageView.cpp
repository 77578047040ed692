/*
 * Passes a tapped box's language to the language service, then redraws the boxes from the
 * service's current language, so the marks follow the service and not the tap.
 */
#include "UI/Views/Language/LanguageView.h"

namespace app {

void LanguageView::Construct(LanguageService& languageService) { languageService_ = &languageService; }

void LanguageView::Awake() {
    for (LanguageCheckBox* box : languageCheckBoxes)
        selections_.push_back(box->OnSelected.Subscribe([this](Language language) { ChangeLanguage(language); }));
    // Marks the current language before the first tap; this needs Construct to have run already.
    UpdateCheckBoxesState();
}

void LanguageView::ChangeLanguage(Language language) {
    if (!languageService_) return;
    languageService_->ChangeLanguage(language);
    UpdateCheckBoxesState();
}

void LanguageView::UpdateCheckBoxesState() {
    if (!languageService_) return;
    for (LanguageCheckBox* box : languageCheckBoxes)
        box->SetSelectState(box->GetLanguage() == languageService_->CurrentLanguage());
}

}  // namespace app
