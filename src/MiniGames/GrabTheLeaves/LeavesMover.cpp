/*
 * Runs falls as endlessly looping tweens and keeps each beside a weak reference to its leaf, which
 * is how Stop and IsMoving find it again. Entries of vanished leaves are dropped at the next Move.
 */
#include "MiniGames/GrabTheLeaves/LeavesMover.h"

#include <algorithm>
#include <cmath>

#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::grab_the_leaves {

float LeavesMover::Speed() { return speed + random_->Range(-randomSpeedOffset, randomSpeedOffset); }

void LeavesMover::Forget() {
    // Falls of leaves that have gone are dropped, so the list holds only live ones.
    std::erase_if(moveSequences_, [](const Fall& f) { return !f.leaf; });
}

void LeavesMover::Move(Leaf& leaf) {
    Forget();
    float bottom = downLine ? downLine->GetTransform().Position().y : 0.0f;
    float distance = std::abs(leaf.GetTransform().Position().y - bottom);
    // The speed is drawn once per Move, so every loop of that fall takes equally long: 8 units at
    // 1.6 last 5 seconds.
    float duration = distance / Speed();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::MoveYTo(leaf.GetTransform(), bottom, duration).SetEase(ease));
    sequence.SetLoops(-1, engine::LoopType::Restart);
    sequence.SetLink(leaf.GetGameObject());
    moveSequences_.push_back({engine::Ref<Leaf>(leaf), sequence});
}

void LeavesMover::Stop(Leaf& leaf) {
    for (auto& fall : moveSequences_) {
        // The entry stays listed until its leaf has gone, which is why IsMoving also asks whether
        // the sequence plays.
        if (fall.leaf == &leaf) fall.sequence.Kill(false);
    }
}

bool LeavesMover::IsMoving(const Leaf& leaf) const {
    return std::any_of(moveSequences_.begin(), moveSequences_.end(),
                       [&](const Fall& f) { return f.leaf == &leaf && f.sequence.IsPlaying(); });
}

}  // namespace app::grab_the_leaves
