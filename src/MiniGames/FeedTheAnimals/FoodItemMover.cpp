#include "MiniGames/FeedTheAnimals/FoodItemMover.h"

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::feed_animals {

void FoodItemMover::Construct(DragAndDropService& dragService) {
    dragService_ = &dragService;
    block_ = std::make_unique<DragBlock>(dragService);
}

void FoodItemMover::SetBlock(bool block) {
    if (!block_) return;
    if (block) {
        block_->Block();
    } else {
        block_->Unblock();
    }
}

void FoodItemMover::Drag(FoodItem& item) {
    if (!block_ || block_->IsBlocked()) return;
    engine::Ref<FoodItem> dropped(&item);
    bool started = block_->TryDrag(item.GetTransform(), [this, dropped] {
        dragged_ = {};
        if (auto* i = dropped.Get()) OnDropped.Raise(*i);
    });
    if (!started) return;
    dragged_ = dropped;
    item.Bounce();
}

engine::Task<> FoodItemMover::MoveToStart(FoodItem& item) {
    auto move = engine::LocalMoveTo(item.GetTransform(), item.GetStartPosition(), MoveToStartDuration);
    move.SetEase(engine::Ease::OutQuad).SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

engine::Task<> FoodItemMover::MoveToAnimal(FoodItem& item, Animal& animal) {
    auto move = engine::MoveTo(item.GetTransform(), animal.ItemAnchor().GetTransform().Position(), MoveToAnimalDuration);
    move.SetEase(engine::Ease::OutQuad).SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

void FoodItemMover::OnDestroy() {
    // The drag service outlives the scene and must not call back into it.
    if (auto* item = dragged_.Get(); item && dragService_ && dragService_->Attached() == &item->GetTransform()) {
        dragService_->Detach(item->GetTransform());
    }
}

}  // namespace app::feed_animals
