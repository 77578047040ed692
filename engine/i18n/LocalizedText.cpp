/*
 * Keeps a label in step with its term and language: Construct subscribes Refresh to the language
 * event, and SetTerm calls it directly.
 */
#include "engine/i18n/LocalizedText.h"

#include "engine/i18n/Localization.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LocalizedText::Construct(Localization& localization) {
    localization_ = &localization;
    languageChanged_ = localization.LanguageChanged.Subscribe([this](const std::string&) { Refresh(); });
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedText::Refresh() {
    if (!localization_) return;
    if (auto* label = GetComponent<TextLabel>()) label->SetText(localization_->GetTerm(term_));
}

void LocalizedText::OnDestroy() {
    // The subscribed handler captures this, so it is dropped here; the null pointer then turns
    // later Refresh calls into no-ops.
    languageChanged_.Reset();
    localization_ = nullptr;
}

}  // namespace engine
