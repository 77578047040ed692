#include "MiniGames/Memories/HelpHandMemories.h"

#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

Leaf* HelpHandMemories::Target() const {
    for (const auto& leaf : leafsFactory_->Leafs()) {
        if (leaf && !leaf->Up()) return leaf.Get();
    }
    return nullptr;
}

engine::Task<> HelpHandMemories::ShowHelpHand(engine::CancellationToken token) {
    Leaf* target = Target();
    if (!target || !handAnchor) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    sequence.Show(0.01f).MoveTo(target->GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app
