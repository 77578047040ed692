/*
 * Lends hands out by their Active flag. Create takes an inactive hand, prepares it and marks it
 * active; the sequence clears the flag when it frees the hand, which makes the hand available here
 * again. The shorter Create overloads fill in defaults and end in the longest one.
 */
#include "Services/HelpHand/HelpHandService.h"

#include <algorithm>

namespace app {

HelpHandSequenceBuilder& HelpHandService::Create(const engine::Transform& anchor) {
    return Create(anchor, engine::Vector3{}, 0, DefaultLayer);
}

HelpHandSequenceBuilder& HelpHandService::Create(const engine::Transform& anchor, engine::Vector3 offset,
                                                 std::string_view layer) {
    return Create(anchor, offset, 0, layer);
}

HelpHandSequenceBuilder& HelpHandService::Create(const engine::Transform& anchor, engine::Vector3 offset,
                                                 int sortingOrder, std::string_view layer) {
    HelpHand& hand = TakeFree();
    // An unknown layer throws here, before the hand is marked active, so the hand stays free in
    // the pool.
    hand.SetLayer(layer);
    hand.SetSortOrder(sortingOrder);
    hand.GetTransform().SetPosition(anchor.Position() + offset);
    // From here TakeFree passes this hand over, until its sequence frees it.
    hand.SetActive(true);
    hand.SetAlpha(0.0f);
    return sequenceBuilder_.StartCreating(hand);
}

HelpHand& HelpHandService::TakeFree() {
    for (auto& pooled : helpHandsPool_) {
        // Exists also rules out a hand that is only marked for destruction and would soon vanish
        // under its new user.
        if (pooled.hand && pooled.hand->Exists() && !pooled.hand->Active()) return *pooled.hand;
    }
    HelpHand& hand = factory_.Create();
    auto destroyed = hand.OnDestroyed.Subscribe([this](HelpHand& gone) {
        // Matches by address alone, without using the pooled hand, which is being destroyed at
        // this point.
        std::erase_if(helpHandsPool_, [&](const PooledHand& p) { return p.hand.RawUnchecked() == &gone; });
    });
    helpHandsPool_.push_back(PooledHand{engine::Ref<HelpHand>(hand), std::move(destroyed)});
    return hand;
}

std::vector<HelpHand*> HelpHandService::Pool() const {
    std::vector<HelpHand*> hands;
    for (const auto& pooled : helpHandsPool_) {
        // Taken and free hands are both listed; entries whose hand is gone are left out.
        if (pooled.hand) hands.push_back(pooled.hand.Get());
    }
    return hands;
}

}  // namespace app
