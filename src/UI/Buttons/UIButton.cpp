#include "UI/Buttons/UIButton.h"

#include "Services/Audio/AudioService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app {

namespace {
// Clears a flag on every way out of a scope, so an exception in a click leaves the button usable.
struct FlagReset {
    bool& flag;
    ~FlagReset() { flag = false; }
};
}  // namespace

void UIButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& simultaneousActionsDisabler) {
    audioService_ = &audioService;
    simultaneousActionsDisabler_ = &simultaneousActionsDisabler;
}

void UIButton::OnPointerDown(const engine::PointerEventData& eventData) { onPointerDownPosition_ = eventData.position; }

void UIButton::OnPointerUp(const engine::PointerEventData& eventData) {
    if (engine::Vector2::Distance(onPointerDownPosition_, eventData.position) > positionTolerance) return;
    if (blocked || isClickingNow_) return;
    if (simultaneousActionsDisabler_ && !simultaneousActionsDisabler_->Resolve()) return;
    isClickingNow_ = true;
    FlagReset reset{isClickingNow_};
    if (playAudio && audioService_) audioService_->Play(clickSound, soundSource).Forget();
    if (bounce) DoBouncing().Forget();
    OnClicking.Raise();
    DoClickAction().Forget();
    OnClicked.Raise();
}

engine::Task<> UIButton::DoClickAction() { co_return; }

engine::Task<> UIButton::DoBouncing() {
    if (isBouncingNow) co_return;
    isBouncingNow = true;
    engine::Transform& transform = GetTransform();
    engine::Vector3 start = transform.LocalScale();
    float half = bounsingDuration / 2.0f;
    engine::Sequence bouncing = engine::Sequence::Create();
    bouncing.Append(engine::ScaleTo(transform, start * bouncingMultiplayer, half));
    bouncing.Append(engine::ScaleTo(transform, start, half));
    bouncing.SetLink(GetGameObject());
    engine::CancellationToken token = DestroyToken();
    // The object may be gone when the wait ends; then nothing of it is touched again.
    co_await bouncing.Await(token);
    isBouncingNow = false;
}

}  // namespace app
