#pragma once
#include <memory>

#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

class GiftsProgressBar;
class Runner;

// The runners' once-only tutorial (one flag for both entries): under the overlay, with the runner held,
// the runner jumps by itself when the first obstacle reaches the tutorial's zone while the hand shows the
// tap, and the obstacle's gift goes into the bar from the zone; 1.2 s later the runner is the child's.
class RaspberryTreasureLearning : public MiniGameLearning, public engine::ITriggerHandler {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, Runner, GiftsProgressBar, IHelpHand>;

    Blur* blur = nullptr;

    void Construct(ISaveLoadService& saveLoadService, Runner& runner, GiftsProgressBar& progressBar,
                   IHelpHand& helpHandService);

    MiniGameNames GameName() const override { return MiniGameNames::RaspberryTreasure; }
    bool IsPlaying() const { return isPlaying_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    engine::Task<> DoPlay() override;

private:
    void CreateHelpHand(engine::CancellationToken token);
    engine::Task<> TakeGift(engine::CancellationToken token);

    Runner* runner_ = nullptr;
    GiftsProgressBar* progressBar_ = nullptr;
    IHelpHand* helpHandService_ = nullptr;
    bool isPlaying_ = false;
    bool isJumpStarted_ = false;
};

}  // namespace app
