#include "MiniGames/ColorSort/ColorItemMover.h"

#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app::color_sort {

void ColorItemMover::Construct(DragAndDropService& dragService) {
    dragService_ = &dragService;
    block_ = std::make_unique<DragBlock>(dragService);
}

void ColorItemMover::SetBlock(bool block) {
    if (!block_) return;
    if (block) {
        block_->Block();
    } else {
        block_->Unblock();
    }
}

void ColorItemMover::Drag(ColorItem& item) {
    if (!block_ || block_->IsBlocked()) return;
    engine::Ref<ColorItem> dropped(&item);
    bool started = block_->TryDrag(item.GetTransform(), [this, dropped] {
        dragged_ = {};
        if (auto* i = dropped.Get()) OnDropped.Raise(*i);
    });
    if (!started) return;
    dragged_ = dropped;
    item.Bounce();
    startPosition_ = item.GetTransform().Position();
}

engine::Task<> ColorItemMover::MoveToStart(ColorItem& item) {
    auto move = engine::MoveTo(item.GetTransform(), startPosition_, MoveToStartDuration);
    move.SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

engine::Task<> ColorItemMover::MoveToCharacter(ColorItem& item, Character& character) {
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
    if (animationCts_) animationCts_->Cancel();
    animationCts_ = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    return RunEffect(character.ItemAnchor().GetTransform().Position(), EffectScale(item.Type()),
                     animationCts_->Token());
}

engine::Task<> ColorItemMover::RunEffect(engine::Vector3 at, float scale, engine::CancellationToken token) {
    if (!skeletonAnimation) co_return;
    auto& effect = skeletonAnimation->GetGameObject();
    effect.GetTransform().SetPosition(at);
    effect.GetTransform().SetLocalScale({scale, scale, scale});
    effect.SetActive(true);
    if (skeletonAnimation->HasData()) skeletonAnimation->SetAnimation(0, "Animation", false);
    co_await engine::Delay(EffectDuration, token);
    if (skeletonAnimation->HasData()) skeletonAnimation->SetAnimation(0, "Idle", false);
    effect.SetActive(false);
}

void ColorItemMover::OnDestroy() {
    if (animationCts_) animationCts_->Cancel();
    // The drag service outlives the scene and must not call back into it.
    if (auto* item = dragged_.Get(); item && dragService_ && dragService_->Attached() == &item->GetTransform()) {
        dragService_->Detach(item->GetTransform());
    }
}

}  // namespace app::color_sort
