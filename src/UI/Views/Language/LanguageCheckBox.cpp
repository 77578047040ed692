/*
 * Reports a tap as a language and shows the selection by swapping two icons.
 */
#include "UI/Views/Language/LanguageCheckBox.h"

#include "engine/scene/GameObject.h"

namespace app {

void LanguageCheckBox::SetSelectState(bool selected) {
    selected_ = selected;
    if (activeIcon) activeIcon->SetActive(selected);
    if (inactiveIcon) inactiveIcon->SetActive(!selected);
}

engine::Task<> LanguageCheckBox::DoClickAction() {
    // A tap leaves the mark unchanged; the view sets it through SetSelectState.
    OnSelected.Raise(language);
    co_return;
}

}  // namespace app
