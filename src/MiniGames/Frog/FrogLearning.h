#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/di/Deps.h"

namespace app::frog_game {

class Leaf;
class LeafsWay;

// The frog's once-only tutorial: under the overlay, with every pad held, the hand taps the tutorial pad and
// the tap is made for the child (so the frog jumps when it is the next pad); `duration` later the overlay
// lifts and the pads take taps again, all but the tutorial pad. Its waits end with its object.
class FrogLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand, LeafsWay>;

    Leaf* leaf = nullptr;
    float duration = 1.5f;
    Blur* blur = nullptr;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService, LeafsWay& leafsWay) {
        MiniGameLearning::Construct(saveLoadService);
        helpHandService_ = &helpHandService;
        leafsWay_ = &leafsWay;
    }

    MiniGameNames GameName() const override { return MiniGameNames::Frog; }

protected:
    engine::Task<> DoPlay() override;

private:
    void SetBlockAll(bool block);

    IHelpHand* helpHandService_ = nullptr;
    LeafsWay* leafsWay_ = nullptr;
};

}  // namespace app::frog_game
