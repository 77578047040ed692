/*
 * Remembers the newest leaf through the factory's OnCreated and points the idle hand at it. The
 * leaf is kept in a Ref, so once destroyed it reads as null and no hint is shown until another is
 * made.
 */
#include "MiniGames/GrabTheLeaves/HelpHandGrab.h"

#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::grab_the_leaves {

void HelpHandGrab::Start() {
    IdleHintDriver::Start();
    // Leaves made before this subscription are not known to the hint.
    if (leavesFactory_) created_ = leavesFactory_->OnCreated.Subscribe([this](Leaf& leaf) { SelectNewLeaf(leaf); });
}

void HelpHandGrab::OnDestroy() {
    // Released before the base teardown, so a new leaf no longer calls into this object.
    created_.Reset();
    IdleHintDriver::OnDestroy();
}

engine::Task<> HelpHandGrab::ShowHelpHand(engine::CancellationToken token) {
    Leaf* leaf = Target();
    if (!leaf) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    // The leaf can go on falling while the hand heads for the point read here; at 1.6 units a
    // second the 0.1 second move leaves a gap of about 0.16.
    sequence.Show(0.01f).Move(leaf->GetTransform().Position(), 0.1f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
    engine::Log::Error("Hand Created");
}

}  // namespace app::grab_the_leaves
