/*
 * Drags a food item through one DragBlock and tweens items back to their start or on to an animal.
 * Drag starts nothing until Construct has made the block, and a finished drag comes back as
 * OnDropped. The two moves never touch the block, so they can be awaited whether or not it is set.
 */
#include "MiniGames/FeedTheAnimals/FoodItemMover.h"

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::feed_animals {

void FoodItemMover::Construct(DragAndDropService& dragService) {
    block_ = std::make_unique<DragBlock>(dragService);
}

void FoodItemMover::SetBlock(bool block) {
    if (block_) block_->SetBlocked(block);
}

void FoodItemMover::Drag(FoodItem& item) {
    if (!block_ || block_->IsBlocked()) return;
    // The drop can come after the item is gone, so the callback holds a Ref and raises nothing
    // once Get() gives null.
    engine::Ref<FoodItem> dropped(&item);
    bool started = block_->TryDrag(item.GetTransform(), [this, dropped] {
        if (auto* i = dropped.Get()) OnDropped.Raise(*i);
    });
    if (!started) return;
    item.Bounce();
}

engine::Task<> FoodItemMover::MoveToStart(FoodItem& item) {
    auto move = engine::LocalMoveTo(item.GetTransform(), item.GetStartPosition(), MoveToStartDuration);
    move.SetEase(engine::Ease::OutQuad).SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

engine::Task<> FoodItemMover::MoveToAnimal(FoodItem& item, Animal& animal) {
    // The anchor's position is read once here, so the item flies to where the animal stood at the
    // start of the move.
    auto move = engine::MoveTo(item.GetTransform(), animal.ItemAnchor().GetTransform().Position(), MoveToAnimalDuration);
    move.SetEase(engine::Ease::OutQuad).SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

void FoodItemMover::OnDestroy() {
    // The drag service outlives the scene and must not call back into it.
    if (block_) block_->LetGo();
}

}  // namespace app::feed_animals
