/*
 * Moves the game to its next stage, or finishes it, once the bucket's count reaches the target.
 */
#include "MiniGames/PickRaspberries/PickRaspberriesMiniGameLifeCycle.h"

namespace app {

void PickRaspberriesMiniGameLifeCycle::CheckBucketFilling(int raspberriesInside) {
    if (Finished() || raspberriesInside < ItemForFinishCount()) return;
    if (currentState_ == StageCount - 1) {
        SetFinished();
        Finish().Forget();
        return;
    }
    // Stages count from 0, and stage 2 has already returned above, so the new value is 1 or 2;
    // at() throws if the container lists fewer pictures.
    currentState_ += 1;
    bucket_.Clear();
    bucket_.ChangeBucketItemsSprite(itemsContainer_.Sprites().at(static_cast<size_t>(currentState_))).Forget();
    itemsContainer_.ShowItems(currentState_);
}

}  // namespace app
