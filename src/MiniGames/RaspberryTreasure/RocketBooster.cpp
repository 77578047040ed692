/*
 * Plays the rocket's idle and its catch. The catch runs as a chain: two tweens, then the collect
 * clip, then a delayed switch-off that puts the animator back on idle.
 */
#include "MiniGames/RaspberryTreasure/RocketBooster.h"

#include "MiniGames/RaspberryTreasure/SetOnlyTrigger.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureRocketEventsHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void RocketBooster::Setup(ISoundPlayer& audioService, engine::IHaptics&) {
    // The haptics argument is ignored because the rocket's handler takes only the sound player.
    if (raspberryTreasureRocketEventsHandler) raspberryTreasureRocketEventsHandler->Setup(audioService);
}

void RocketBooster::PlayIdle() { SetOnlyTrigger(animator, "Idle"); }

void RocketBooster::PlayCollect() {
    auto& t = GetTransform();
    engine::ScaleTo(t, engine::Vector3{2.5f, 2.5f, 0.0f}, 0.8f).SetEase(engine::Ease::InOutQuad);
    // Both tweens last 0.8 s, so the completion of this one also marks the end of the growth.
    auto move = engine::LocalMoveTo(t, {4.0f, -1.2f, 0.0f}, 0.8f);
    move.SetEase(engine::Ease::InOutSine);
    // The tween can outlive the rocket, so the callback holds a checked reference instead of this.
    engine::Ref<RocketBooster> self(this);
    move.OnComplete([self] {
        if (!self) return;
        SetOnlyTrigger(self->animator, "Collect");
        self->Disable().Forget();
    });
}

engine::Task<> RocketBooster::Disable() {
    try {
        co_await engine::Delay(0.82, DestroyToken());
    } catch (const engine::OperationCanceled&) {
        // The rocket is being destroyed, so its object and animator are left alone.
        co_return;
    }
    GetGameObject().SetActive(false);
    // Taken when it is shown again, so the burst's last pose is not what the next placement shows.
    PlayIdle();
}

}  // namespace app
