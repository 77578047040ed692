#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace engine {

class Localization;

// Shows one term of the current language in the TextLabel on its object, and shows it again in the new
// language whenever the Localization raises LanguageChanged. The Localization comes from the scene's
// container (Construct, before Awake); a component never given one leaves its label alone. It listens from
// Construct until OnDestroy, so a label on an inactive object is current again when it shows.
class LocalizedText : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string term) : term_(std::move(term)) {}

    using ConstructInject = Deps<Localization>;
    void Construct(Localization& localization);

    const std::string& Term() const { return term_; }
    // Shows the new term at once when a Localization is known.
    void SetTerm(std::string term);

    // Writes the term's current text into the label (nothing without a label or a Localization).
    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void OnDestroy() override;

private:
    Localization* localization_ = nullptr;
    std::string term_;
    Subscription languageChanged_;
};

}  // namespace engine
