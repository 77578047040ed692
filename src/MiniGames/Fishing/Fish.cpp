/*
 * Swims a fish back and forth between the anchors until it is pulled to the hook. Setup sets the
 * look, varies size and pace, then builds and starts two endless sequences, one for x and one for
 * y, which together make a wavy path. Presses go out through OnFishClicked. MoveToHook ends the
 * swimming, turns the fish and draws its mouth to the hook.
 */
#include "MiniGames/Fishing/Fish.h"

#include <cmath>
#include <numbers>

#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace app::fishing {

void Fish::Setup(engine::Sprite fishIcon) {
    if (spriteRenderer) spriteRenderer->SetSprite(fishIcon);
    // The sprite's name serves as the fish's type. It is set before the motion check, so a fish
    // that cannot swim still has its picture and type.
    fishType_ = fishIcon.Name();
    if (!HasValidMotion()) {
        engine::Log::Error("Fish {}: upDownInterval {} - upDownRandomize {} is below 1; it cannot swim", fishType_,
                           upDownInterval, upDownRandomize);
        return;
    }
    // Has to come before SetupMove, which builds the tweens from the durations as they are at that
    // moment.
    RandomizeParameters();
    SetupMove();
    StartMove();
}

engine::Sprite Fish::Sprite() const { return spriteRenderer ? spriteRenderer->GetSprite() : engine::Sprite(); }

// With randomScaleMultiplayer at 0.2 the scale falls between 0.8 and 1.2. The other two offsets
// are added to the fields themselves.
void Fish::RandomizeParameters() {
    float r = random_->Range(1.0f - randomScaleMultiplayer, 1.0f + randomScaleMultiplayer);
    GetTransform().SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f} * r);
    moveDuration += random_->Range(-moveDurationRandomize, moveDurationRandomize);
    upDownInterval += random_->Range(-upDownRandomize, upDownRandomize);
}

engine::Tween Fish::DoMoveX(float x) {
    return engine::MoveXTo(GetTransform(), x, moveDuration).SetEase(engine::Ease::Linear);
}

// One stroke is a crossing's time divided by upDownInterval: a moveDuration of 6 and an interval
// of 3 give strokes of 2 s, three per crossing.
engine::Tween Fish::DoMoveY(float y) {
    float stroke = moveDuration / static_cast<float>(upDownInterval);
    return engine::MoveYTo(GetTransform(), y, stroke).SetEase(engine::Ease::InOutSine);
}

void Fish::Flip() {
    engine::Vector3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({-s.x, s.y, s.z});
}

void Fish::SetupMove() {
    engine::Vector3 right = moveAnchors_->Right();
    GetTransform().SetPosition({right.x, moveAnchors_->Down().y, right.z});

    moveYSequence_ = engine::Sequence::Create();
    moveYSequence_.Append(DoMoveY(moveAnchors_->Up().y));
    moveYSequence_.Append(DoMoveY(moveAnchors_->Down().y));
    // The pair of strokes ends at the lower anchor, where the fish started, so the restart causes
    // no jump.
    moveYSequence_.SetLoops(-1, engine::LoopType::Restart);
    moveYSequence_.SetLink(GetGameObject());
    moveYSequence_.Pause();

    moveXSequence_ = engine::Sequence::Create();
    moveXSequence_.Append(DoMoveX(moveAnchors_->Left().x));
    // The two flips in a loop cancel out, so the fish begins each round at the right anchor facing
    // as it did at first.
    moveXSequence_.AppendCallback([this] { Flip(); });
    moveXSequence_.Append(DoMoveX(right.x));
    moveXSequence_.AppendCallback([this] { Flip(); });
    moveXSequence_.SetLoops(-1, engine::LoopType::Restart);
    moveXSequence_.SetLink(GetGameObject());
    moveXSequence_.Pause();
}

void Fish::StartMove() {
    moveXSequence_.Play();
    moveYSequence_.Play();
}

// Removes any mirroring but keeps the randomized size: a scale of (-0.9, -0.9) becomes (0.9, 0.9).
void Fish::Reset() {
    engine::Vector3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({std::abs(s.x), std::abs(s.y), s.z});
}

// The rotation points the fish's local right side at the hook. Positive x scale is the one it
// swims left with, so x is made negative in both branches. For a fish at (2, 0) and a hook at (0,
// 0) the angle is 180 degrees, which would turn it upside down; the negative y scale sets it
// upright again. A fish level with the hook in x keeps its scale and mouthOffset.
void Fish::LookAtHook() {
    engine::Vector3 hook = moveAnchors_->Hook();
    engine::Vector3 p = GetTransform().Position();
    float degrees = std::atan2(hook.y - p.y, hook.x - p.x) * 180.0f / std::numbers::pi_v<float>;
    GetTransform().SetRotation(degrees);
    engine::Vector3 s = GetTransform().LocalScale();
    engine::Vector3 mouthAt = mouth ? mouth->GetTransform().LocalPosition() : engine::Vector3{};
    if (p.x < hook.x) {
        mouthOffset = mouthAt;
        GetTransform().SetLocalScale({-std::abs(s.x), std::abs(s.y), s.z});
    } else if (p.x > hook.x) {
        mouthOffset = mouthAt * -1.0f;
        GetTransform().SetLocalScale({-std::abs(s.x), -std::abs(s.y), s.z});
    }
}

engine::Task<> Fish::MoveToHook() {
    block_ = true;
    // Both sequences must stop before the turn, or a Flip would undo the mirroring and the strokes
    // would pull against the move to the hook.
    moveXSequence_.Kill(false);
    moveYSequence_.Kill(false);
    LookAtHook();
    // Not awaited, so it runs beside the pull, and the task's length depends on moveToHookDuration
    // alone. Multiplying the scale LookAtHook has just set carries its signs over.
    engine::ScaleTo(GetTransform(), GetTransform().LocalScale() * scaleOnHook, 0.3f);
    auto pull = engine::MoveTo(GetTransform(), moveAnchors_->Hook() + mouthOffset, moveToHookDuration);
    co_await pull.Await(DestroyToken());
}

void Fish::OnPointerDown(const engine::PointerEventData&) { Press(); }

void Fish::Press() {
    // MoveToHook sets the block, so a fish already on its way to the hook ignores further presses.
    if (block_) return;
    OnFishClicked.Raise(*this);
}

}  // namespace app::fishing
