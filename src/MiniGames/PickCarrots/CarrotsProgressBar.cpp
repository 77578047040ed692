/*
 * Announces the update first, then starts the fall if the item is a carrot; a null item is only
 * announced.
 */
#include "MiniGames/PickCarrots/CarrotsProgressBar.h"

#include "MiniGames/PickCarrots/Carrot.h"

namespace app {

engine::Task<> CarrotsProgressBar::UpdateProgress(int, PickedItem* item) {
    InvokeOnUpdate();
    if (auto* carrot = dynamic_cast<Carrot*>(item)) carrot->EnablePhysics();
    return engine::CompletedTask();
}

}  // namespace app
