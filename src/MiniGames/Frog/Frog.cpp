/*
 * Runs a jump as two tweens side by side: the frog's own object travels to the pad while its
 * graphic rises and falls in local y. The target is announced before the travel starts, so a
 * listener can begin a matching move at the same time.
 */
#include "MiniGames/Frog/Frog.h"

#include "MiniGames/Frog/Leaf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app::frog_game {

engine::Task<> Frog::JumpTo(Leaf& leaf) {
    if (animator) animator->SetTrigger(jumpRightAnimation);
    if (audioService_) audioService_->Play(AudioName::FrogJump, SoundSource::MiniGame).Forget();
    engine::Vector3 target = leaf.GetTransform().Position() + offsetToLeaf;
    OnStartJumpToPosition.Raise(target);
    if (graphic) {
        auto& g = graphic->GetTransform();
        float ground = g.LocalPosition().y;
        auto hop = engine::Sequence::Create();
        // Each half takes half the jump: by default up 1 in 0.3 and down in 0.3, landing as the
        // 0.6 travel ends.
        hop.Append(engine::LocalMoveYTo(g, ground + hopHeight, jumpDuration * 0.5f).SetEase(engine::Ease::OutQuad));
        hop.Append(engine::LocalMoveYTo(g, ground, jumpDuration * 0.5f).SetEase(engine::Ease::InQuad));
        hop.SetLink(*graphic);
    }
    auto move = engine::MoveTo(GetTransform(), target, jumpDuration);
    move.SetEase(JumpEase);
    co_await move.Await(DestroyToken());
}

}  // namespace app::frog_game
