/*
 * Keeps the ladybug walking to and fro with a chain of tween sequences. Each one walks, rests and
 * turns, and its completion flips the direction and builds the next. A press replaces the running
 * sequence with a faster one and starts a cancellable timer that later restores the normal pace.
 * All of these paths go through MoveToNextPoint.
 */
#include "MiniGames/PickRaspberries/Ladybug.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace app {
namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Only the size is kept, without its sign, because FacingScaleX supplies the sign from the walking
// direction.
void Ladybug::Awake() { baseScaleX_ = std::fabs(GetTransform().LocalScale().x); }

void Ladybug::Start() { MoveToNextPoint(baseMoveDuration); }

float Ladybug::FacingScaleX() const { return movingToEndPoint_ ? baseScaleX_ : -baseScaleX_; }

void Ladybug::MoveToNextPoint(float speed) {
    // The old sequence has to go first, or two would drive the same transform. Its last callback
    // may then never run, so the turning flag is cleared here; left set, it would make presses be
    // ignored.
    currentSequence_.Kill();
    isTurning_ = false;
    auto& t = GetTransform();
    engine::Vector3 scale = t.LocalScale();
    scale.x = FacingScaleX();
    t.SetLocalScale(scale);

    engine::Vector3 target = (movingToEndPoint_ ? endPoint : startPoint)->GetTransform().LocalPosition();
    float way = Distance(startPoint->GetTransform().LocalPosition(), endPoint->GetTransform().LocalPosition());
    // Time is scaled by the distance left, so a restart midway keeps an even pace: with ends 8.5
    // apart, 4.25 to go and a speed of 2, the walk takes 1 s. Ends at the same place give 0
    // instead of a division by zero.
    float duration = way > 0.0f ? Distance(t.LocalPosition(), target) / way * speed : 0.0f;

    auto move = engine::LocalMoveTo(t, target, duration);
    move.SetEase(engine::Ease::Linear);
    // Turns to the mirrored scale, which is the one the next walk sets once the direction has
    // flipped.
    auto turn = engine::ScaleXTo(t, -scale.x, rotateDuration);
    currentSequence_ = engine::Sequence::Create();
    currentSequence_.AppendCallback([this] { ChangeAnimation(animationMove); })
        .Append(move)
        .AppendCallback([this] {
            ChangeAnimation(animationIdle);
            isTurning_ = true;
        })
        .AppendInterval(delayAfterMove)
        .Append(turn)
        .AppendCallback([this] { isTurning_ = false; });
    currentSequence_.SetLink(GetGameObject());
    currentSequence_.OnComplete([this] { OnSequenceComplete(); });
}

void Ladybug::OnSequenceComplete() {
    movingToEndPoint_ = !movingToEndPoint_;
    MoveToNextPoint(baseMoveDuration);
}

void Ladybug::ResetSpeed() { MoveToNextPoint(baseMoveDuration); }

void Ladybug::ChangeAnimation(const std::string& animationName) {
    currentAnimation_ = animationName;
    if (animation) animation->SetAnimation(0, animationName, true);
}

void Ladybug::OnPointerDown(const engine::PointerEventData&) {
    if (isTurning_) return;
    MoveToNextPoint(baseMoveDuration * 0.5f);
    // Without this the timer of an earlier press would end the new hurry too soon.
    if (resetSpeed_) resetSpeed_->Cancel();
    // Linked to the component's own token, so destroying the ladybug also ends the wait.
    resetSpeed_ = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    ResetSpeedLater(resetSpeed_->Token()).Forget();
}

engine::Task<> Ladybug::ResetSpeedLater(engine::CancellationToken token) {
    try {
        co_await engine::Delay(HurryTime, token);
    } catch (const engine::OperationCanceled&) {
        // A cancelled wait means a newer press or the end of the component, so the pace must not
        // be reset here.
        co_return;
    }
    ResetSpeed();
}

void Ladybug::OnDestroy() {
    if (resetSpeed_) resetSpeed_->Cancel();
}

}  // namespace app
