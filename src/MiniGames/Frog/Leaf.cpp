/*
 * Brings pointer input and direct calls together in one press that checks the block first.
 */
#include "MiniGames/Frog/Leaf.h"

namespace app::frog_game {

void Leaf::OnPointerDown(const engine::PointerEventData&) { Press(); }

void Leaf::Press() {
    if (block_) return;
    // Marked before the event, so listeners already see the pad as tapped.
    IsClicked = true;
    OnClick.Raise(*this);
}

}  // namespace app::frog_game
