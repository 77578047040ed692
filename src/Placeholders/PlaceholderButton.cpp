/*
 * Passes a tap on to the screen's Complete, and ignores it when the reference yields no screen.
 */
#include "Placeholders/PlaceholderButton.h"

#include "Placeholders/PlaceholderScreen.h"

namespace app {

void PlaceholderButton::OnPointerClick(const engine::PointerEventData&) {
    if (auto* s = screen.Get()) s->Complete();
}

}  // namespace app
