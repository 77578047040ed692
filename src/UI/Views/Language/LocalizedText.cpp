/*
 * Looks the stored term up in the localisation and writes the result to the label beside it, both
 * when the term is set and when the language changes.
 */
#include "UI/Views/Language/LocalizedText.h"

#include "Platform/ILocalization.h"
#include "Services/Language/LanguageService.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"

namespace app {

void LocalizedText::Construct(ILocalization& localization, LanguageService& languageService) {
    localization_ = &localization;
    languageService_ = &languageService;
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Apply();
}

void LocalizedText::Awake() {
    // Subscribes only if Construct has run first; otherwise language changes pass this label by.
    if (languageService_) languageChanged_ = languageService_->OnLanguageChanged.Subscribe([this](Language) { Apply(); });
    Apply();
}

void LocalizedText::Apply() {
    // Found anew on each call, so a label added later still works; without one the term is simply
    // kept.
    auto* label = GetGameObject().GetComponent<engine::TextLabel>();
    if (!label) return;
    label->SetText(localization_ ? localization_->GetTerm(term_) : term_);
}

}  // namespace app
