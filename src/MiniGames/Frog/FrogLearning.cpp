/*
 * Scripts the tutorial as one coroutine that steers play through the pads' block flags, so the
 * order of the block calls matters.
 */
#include "MiniGames/Frog/FrogLearning.h"

#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app::frog_game {

void FrogLearning::SetBlockAll(bool block) {
    for (auto* pad : leafsWay_->Leaves()) pad->SetBlock(block);
}

engine::Task<> FrogLearning::DoPlay() {
    if (blur) blur->Show().Forget();
    SetBlockAll(true);
    if (leaf) {
        HelpHandSequence sequence(leaf->GetTransform().Position() + engine::Vector3{0.0f, 0.0f, -1.0f});
        sequence.Show(0.4f).Wait(0.2f).Click().Wait(0.2f).Hide();
        co_await helpHandService_->PlaySequence(std::move(sequence), DestroyToken());
        // This pad was held with the rest, so it is released just for the press.
        leaf->SetBlock(false);
        leaf->Press();
    }
    // Leaves time for the jump: the default 1.5 outlasts the frog's default 0.6.
    co_await engine::Delay(duration, DestroyToken());
    if (blur) blur->Hide().Forget();
    SetBlockAll(false);
    // Has to follow the release of all pads, which would otherwise free this one again.
    if (leaf) leaf->SetBlock(true);
}

}  // namespace app::frog_game
