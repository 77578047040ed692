#pragma once
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {

class Leaf;
class LeafsFactory;

// The memory hint: after 5 quiet seconds the hand moves onto the first face-down card of the grid (bottom
// row first, left to right) and taps it in the air; with no such card there is nothing to hint at.
class HelpHandMemories final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand, LeafsFactory>;

    HelpHandMemories() { cooldown = 5; }
    void Construct(IHelpHand& helpHandService, LeafsFactory& leafsFactory) {
        helpHandService_ = &helpHandService;
        leafsFactory_ = &leafsFactory;
    }

    // The card the next hint points at; null when there is none.
    Leaf* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    LeafsFactory* leafsFactory_ = nullptr;
};

}  // namespace app
