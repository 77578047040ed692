#include "MiniGames/Puzzle/HelpHandPuzzle.h"

#include "UI/Buttons/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

engine::Task<> HelpHandPuzzle::ShowHelpHand(engine::CancellationToken token) {
    if (!target) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    // Drawn on the game's own layer, among the board it points at.
    sequence.OnLayer("MiniGame").Show(0.01f).MoveTo(target->GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app
