#pragma once
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class PickedItem;

// What the bucket shows of its contents; each game has its own. The bucket awaits UpdateProgress before it
// counts the item, so a slow display delays the count. This base only announces each arrival.
class BucketProgressBar : public engine::Component {
public:
    int fillStep = 5;

    // `item` is null for a reset.
    virtual engine::Task<> UpdateProgress(int itemsCount, PickedItem* item);
    virtual engine::Task<> Clear();
    virtual void ChangeBucketItemsSprite(const engine::Sprite& sprite);

    void InvokeOnUpdate() { OnUpdate(); }

    engine::Event<> OnUpdate;
};

}  // namespace app
