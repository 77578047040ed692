/*
 * Plays a round with a single leaf and holds the caller until it is over. DoPlay makes the leaf,
 * shows the hand and presses; the life cycle answers the press by sending the leaf to the bar, and
 * the bar's OnCollect leads to FinishLearning, which clears isPlaying_ and so lets DoPlay return.
 * The life cycle must therefore be listening to the factory before this plays.
 */
#include "MiniGames/GrabTheLeaves/GrabTheLeavesLearning.h"

#include "MiniGames/Fishing/HelpHandAnchor.h"
#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app::grab_the_leaves {

engine::Task<> GrabTheLeavesLearning::DoPlay() {
    collected_ = progressBar_->OnCollect.Subscribe([this](Leaf& leaf) { FinishLearning(leaf).Forget(); });
    if (blur) {
        blur->GetGameObject().SetActive(true);
        blur->Show().Forget();
    }
    isPlaying_ = true;
    engine::Vector3 handAt = helpHandAnchor ? helpHandAnchor->GetTransform().Position() : engine::Vector3{};
    // Held through a Ref because the leaf can be destroyed during the waits below; it is tested
    // again after each of them.
    engine::Ref<Leaf> leaf(leavesFactory_->Create());
    if (leaf) {
        // Keeps the child's taps from collecting the leaf while the hand is still showing how.
        leaf->SetBlock(true);
        engine::Vector3 p = leaf->GetTransform().Position();
        // Only the depth changes, so the leaf stays in its lane: an anchor at z -2 puts it at -1.
        leaf->GetTransform().SetPosition({p.x, p.y, handAt.z + 1.0f});
        co_await engine::Delay(1.0, DestroyToken());
        if (leaf) {
            HelpHandSequence sequence(handAt);
            sequence.Show(0.01f).MoveTo(leaf->GetGameObject(), 0.8f).Click().Hide();
            co_await helpHandService_->PlaySequence(std::move(sequence), DestroyToken());
        }
    }
    if (leaf) {
        // The block has to go first, as Press ignores a blocked leaf.
        leaf->SetBlock(false);
        leaf->Press();
    } else {
        // Nothing to collect: the tutorial must not wait for a leaf that will never arrive.
        collected_.Reset();
        if (blur) co_await blur->Hide();
        isPlaying_ = false;
    }
    // After the branch without a leaf the flag is already false, so there is nothing left to wait
    // for.
    auto playing = [this] { return isPlaying_; };
    co_await engine::WaitWhile(playing, DestroyToken());
}

engine::Task<> GrabTheLeavesLearning::FinishLearning(Leaf& leaf) {
    leavesFactory_->DestroyLeaf(leaf);
    // Dropped here so that leaves collected later in the game do not end the tutorial again.
    collected_.Reset();
    if (blur) {
        co_await blur->Hide();
        blur->GetGameObject().SetActive(false);
    }
    isPlaying_ = false;
    progressBar_->Clear();
}

}  // namespace app::grab_the_leaves
