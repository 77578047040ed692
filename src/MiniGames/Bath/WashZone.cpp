/*
 * Shows and hides a zone's bubbles from the front of the list. The counts passed in are totals,
 * not increments, so a caller can repeat a growing number every frame.
 */
#include "MiniGames/Bath/WashZone.h"

#include <algorithm>

namespace app::bath {

int WashZone::ShownCount() const {
    return static_cast<int>(std::count_if(bubbles.begin(), bubbles.end(), [](const Bubble* b) { return b->IsShown(); }));
}

// With two bubbles shown, a count of 3 changes just the third; those already shown keep their
// sprite. A count above the list's size is cut to it.
void WashZone::ActivateBubbles(int bubblesToActivate, HandleItemZone handleItemZone) {
    _handleItemZone = handleItemZone;
    int n = std::min(bubblesToActivate, BubblesCount());
    for (int i = 0; i < n; ++i) {
        Bubble* b = bubbles[static_cast<size_t>(i)];
        if (b->IsShown()) continue;
        b->SetSprite(handleItemZone);
        b->SetShown(true);
    }
}

void WashZone::DeactivateBubbles(int bubblesToDeactivate) {
    int n = std::min(bubblesToDeactivate, BubblesCount());
    for (int i = 0; i < n; ++i) {
        Bubble* b = bubbles[static_cast<size_t>(i)];
        if (b->IsShown()) b->SetShown(false);
    }
}

void WashZone::ActivateAll(bool changeSprite) {
    for (Bubble* b : bubbles) {
        if (b->IsShown()) continue;
        if (changeSprite) b->SetSprite(_handleItemZone);
        b->SetShown(true);
    }
}

void WashZone::DisableAll() {
    for (Bubble* b : bubbles)
        if (b->IsShown()) b->SetShown(false);
}

}  // namespace app::bath
