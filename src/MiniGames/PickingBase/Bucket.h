#pragma once
#include <vector>

#include "Services/Audio/AudioService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class BucketProgressBar;
class ItemMover;
class PickedItem;

// Counts the items sent to it. An item is taken at most once while it is listed: it flies in, the bar
// shows it, and only then is it counted and OnItemPutted raised with the new count, so items landing
// close together may hand the bar the same count while OnItemPutted still counts up one by one. An item
// put in uncounted (a tutorial's demonstration) lands and shows like the others but is never counted.
class Bucket : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService, BucketProgressBar, ItemMover>;

    void Construct(AudioService& audioService, BucketProgressBar& bucketProgressBar, ItemMover& itemMover);

    int ItemsCount() const { return itemsCount_; }
    void SetItemsCount(int count) { itemsCount_ = count; }
    bool Holds(const PickedItem& item) const;

    engine::Task<> PutItemInside(PickedItem& pickedItem, bool counts = true);
    // The count goes back to 0 and the bar with it; the items already taken stay taken.
    void Clear();
    // A new stage: the taken items may come again at once, the bar's picture changes a second later.
    engine::Task<> ChangeBucketItemsSprite(engine::Sprite sprite);

    engine::Event<int> OnItemPutted;

private:
    AudioService* audioService_ = nullptr;
    BucketProgressBar* bucketProgressBar_ = nullptr;
    ItemMover* itemMover_ = nullptr;
    std::vector<PickedItem*> itemsInside_;
    int itemsCount_ = 0;
};

}  // namespace app
