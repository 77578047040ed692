/*
 * Prepares a transparent, visible hand, then runs the fade tween beside a delay that times the
 * step.
 */
#include "Services/HelpHand/Commands/ShowCommand.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/Tween.h"

namespace app {

engine::Task<> ShowCommand::Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const {
    float duration = duration_;
    if (!hand) co_return;
    // Cleared before the object is switched on, so a hand left opaque by earlier use does not
    // flash before the fade's first step.
    hand->SetAlpha(0.0f);
    hand->GetGameObject().SetActive(true);
    engine::Tween::Value(0.0f, 1.0f, duration, [hand](float a) {
        if (hand) hand->SetAlpha(a);
    }).SetLink(hand->GetGameObject());
    co_await engine::Delay(duration, token);
}

}  // namespace app
