/*
 * Carries an item through a drag: Drag hands it to the drag service through block_, the drop
 * raises OnDropped, and the listener then sends it on with MoveToStart or MoveToCharacter.
 * startPosition_ holds just the latest drag's start, so an item has to be sent back before another
 * is picked up. Construct must come first; until then Drag does nothing.
 */
#include "MiniGames/ColorSort/ColorItemMover.h"

#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app::color_sort {

void ColorItemMover::Construct(DragAndDropService& dragService) {
    block_ = std::make_unique<DragBlock>(dragService);
}

void ColorItemMover::SetBlock(bool block) {
    if (block_) block_->SetBlocked(block);
}

void ColorItemMover::Drag(ColorItem& item) {
    if (!block_ || block_->IsBlocked()) return;
    // The callback may run much later, so it holds a Ref: if the item has been destroyed by then,
    // no drop is raised.
    engine::Ref<ColorItem> dropped(&item);
    bool started = block_->TryDrag(item.GetTransform(), [this, dropped] {
        if (auto* i = dropped.Get()) OnDropped.Raise(*i);
    });
    if (!started) return;
    item.Bounce();
    // Taken only after a successful start, so a refused drag does not overwrite the position a
    // returning item needs. Bounce changes the scale, not the position.
    startPosition_ = item.GetTransform().Position();
}

engine::Task<> ColorItemMover::MoveToStart(ColorItem& item) {
    auto move = engine::MoveTo(item.GetTransform(), startPosition_, MoveToStartDuration);
    move.SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

engine::Task<> ColorItemMover::MoveToCharacter(ColorItem& item, Character& character) {
    // The effect runs beside the move and is not waited for: the caller continues after the 0.2 s
    // move, while the 0.6 s effect plays on.
    PlayCharacterAnimation(item, character).Forget();
    auto move = engine::MoveTo(item.GetTransform(), character.ItemAnchor().GetTransform().Position(),
                               MoveToCharacterDuration);
    move.SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

float ColorItemMover::EffectScale(ColorType type) {
    switch (type) {
        case ColorType::Small: return 0.4f;
        case ColorType::Mid: return 0.6f;
        default: return 0.8f;
    }
}

engine::Task<> ColorItemMover::PlayCharacterAnimation(ColorItem& item, Character& character) {
    // The older run leaves its Delay by an exception and so skips the steps that hide the effect
    // object, which would otherwise cut off the new effect. The new source is linked to the
    // destroy token, so the wait also ends with the mover.
    if (animationCts_) animationCts_->Cancel();
    animationCts_ = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    // Position, scale and token are passed by value, so the running effect needs neither the item
    // nor the character.
    return RunEffect(character.ItemAnchor().GetTransform().Position(), EffectScale(item.Type()),
                     animationCts_->Token());
}

engine::Task<> ColorItemMover::RunEffect(engine::Vector3 at, float scale, engine::CancellationToken token) {
    if (!skeletonAnimation) co_return;
    auto& effect = skeletonAnimation->GetGameObject();
    effect.GetTransform().SetPosition(at);
    effect.GetTransform().SetLocalScale({scale, scale, scale});
    // Activated before the animation is set, and switched off only when the full wait has passed.
    effect.SetActive(true);
    if (skeletonAnimation->HasData()) skeletonAnimation->SetAnimation(0, "Animation", false);
    co_await engine::Delay(EffectDuration, token);
    if (skeletonAnimation->HasData()) skeletonAnimation->SetAnimation(0, "Idle", false);
    effect.SetActive(false);
}

void ColorItemMover::OnDestroy() {
    // The drag service outlives the scene and must not call back into it.
    if (block_) block_->LetGo();
    if (animationCts_) animationCts_->Cancel();
}

}  // namespace app::color_sort
