/*
 * Runs the fade as a separate tween and times the step with a delay of the same length, which is
 * the part the token cancels.
 */
#include "Services/HelpHand/Commands/HideCommand.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/Tween.h"

namespace app {

engine::Task<> HideCommand::Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const {
    if (!hand) co_return;
    engine::Tween::Value(1.0f, 0.0f, Duration, [hand](float a) {
        if (hand) hand->SetAlpha(a);
    }).SetLink(hand->GetGameObject());
    co_await engine::Delay(Duration, token);
    // Switches off only the object: Active stays true, so the pool cannot give the hand away while
    // its sequence still has steps to play.
    if (hand && hand->Exists()) hand->GetGameObject().SetActive(false);
}

}  // namespace app
