#pragma once
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app::frog_game {

class Leaf;
class LeafsWay;

// The frog's idle hint: the hand goes to the first pad, in way order, not tapped yet (a pad tapped out of
// turn is skipped) and taps it; with every pad tapped it shows nothing.
class HelpHandFrog final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand, LeafsWay>;

    void Construct(IHelpHand& helpHandService, LeafsWay& leafsWay) {
        helpHandService_ = &helpHandService;
        leafsWay_ = &leafsWay;
    }

    Leaf* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    LeafsWay* leafsWay_ = nullptr;
};

}  // namespace app::frog_game
