/*
 * Takes picked items through flight, sound, bar update and counting, in that order. The list of
 * taken items and the count are separate state: Clear resets the count, while
 * ChangeBucketItemsSprite empties the list, so a new stage needs both.
 */
#include "MiniGames/PickingBase/Bucket.h"

#include <algorithm>

#include "MiniGames/PickingBase/BucketProgressBar.h"
#include "MiniGames/PickingBase/ItemMover.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "engine/tasks/Delay.h"

namespace app {

void Bucket::Construct(AudioService& audioService, BucketProgressBar& bucketProgressBar, ItemMover& itemMover) {
    audioService_ = &audioService;
    bucketProgressBar_ = &bucketProgressBar;
    itemMover_ = &itemMover;
}

bool Bucket::Holds(const PickedItem& item) const {
    return std::find(itemsInside_.begin(), itemsInside_.end(), &item) != itemsInside_.end();
}

engine::Task<> Bucket::PutItemInside(PickedItem& pickedItem, bool counts) {
    if (Holds(pickedItem)) co_return;
    // Listed before the first wait, so a second call for the same item during its flight returns
    // at once.
    itemsInside_.push_back(&pickedItem);
    co_await itemMover_->MoveItem(pickedItem);
    audioService_->Play(AudioName::pop_up, SoundSource::MiniGame).Forget();
    int shown = counts ? itemsCount_ + 1 : itemsCount_;
    // The bar and the count belong to this scene: stop with it.
    auto token = DestroyToken();
    co_await bucketProgressBar_->UpdateProgress(shown, &pickedItem);
    token.ThrowIfCancellationRequested();
    if (!counts) co_return;
    // Added to the current count, not set from shown: two items landing together on a count of 4
    // may both show 5, yet they count as 5 and 6.
    itemsCount_ += 1;
    OnItemPutted(itemsCount_);
}

void Bucket::Clear() {
    itemsCount_ = 0;
    bucketProgressBar_->UpdateProgress(0, nullptr).Forget();
    bucketProgressBar_->Clear().Forget();
}

// The sprite is taken by value so that it lives in the coroutine through the delay, even when the
// caller does not wait.
engine::Task<> Bucket::ChangeBucketItemsSprite(engine::Sprite sprite) {
    itemsInside_.clear();
    co_await engine::Delay(1.0, DestroyToken());
    bucketProgressBar_->ChangeBucketItemsSprite(sprite);
}

}  // namespace app
