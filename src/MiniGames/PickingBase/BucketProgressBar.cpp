/*
 * Announces an update and finishes at once; clearing and sprite changes do nothing until a
 * subclass overrides them.
 */
#include "MiniGames/PickingBase/BucketProgressBar.h"

namespace app {

engine::Task<> BucketProgressBar::UpdateProgress(int, PickedItem*) {
    InvokeOnUpdate();
    return engine::CompletedTask();
}

engine::Task<> BucketProgressBar::Clear() { return engine::CompletedTask(); }

void BucketProgressBar::ChangeBucketItemsSprite(const engine::Sprite&) {}

}  // namespace app
