/*
 * Picks the card to hint at by rescanning the factory's current list for each hint, so cards
 * turned up or destroyed since the last one are passed over.
 */
#include "MiniGames/Memories/HelpHandMemories.h"

#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "engine/scene/GameObject.h"

namespace app {

Leaf* HelpHandMemories::Target() const {
    for (const auto& leaf : leafsFactory_->Leafs()) {
        if (leaf && !leaf->Up()) return leaf.Get();
    }
    return nullptr;
}

engine::Task<> HelpHandMemories::ShowHelpHand(engine::CancellationToken token) {
    Leaf* target = Target();
    if (!target) co_return;
    TapHint hint;
    hint.target = &target->GetGameObject();
    co_await PlayTapHint(hint, token);
}

}  // namespace app
