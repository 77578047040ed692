/*
 * Starts every item's fade-in together without waiting; with no pictures, nothing is shown and the
 * stage is ignored.
 */
#include "MiniGames/PickingBase/ItemsContainer.h"

#include "MiniGames/PickingBase/PickedItem.h"

namespace app {

void ItemsContainer::ShowItems(int state) {
    if (sprites.empty()) return;
    const engine::Sprite& sprite = sprites.at(static_cast<size_t>(state));
    for (auto* item : items) item->Show(sprite).Forget();
}

}  // namespace app
