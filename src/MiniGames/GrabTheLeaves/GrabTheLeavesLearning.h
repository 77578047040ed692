#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app::fishing {
class HelpHandAnchor;
}

namespace app::grab_the_leaves {

class Leaf;
class LeavesFactory;
class LeavesProgressBar;

// The leaves tutorial, once: under the overlay one held leaf starts falling, a second later the hand catches
// up with it and taps, and the tap is made for the child; when the leaf reaches the bar it goes, the overlay
// lifts and the bar is emptied, so the tutorial's leaf does not count. Its waits end with its object.
class GrabTheLeavesLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, LeavesFactory, LeavesProgressBar, IHelpHand>;

    fishing::HelpHandAnchor* helpHandAnchor = nullptr;
    Blur* blur = nullptr;

    void Construct(ISaveLoadService& saveLoadService, LeavesFactory& leavesFactory, LeavesProgressBar& progressBar,
                   IHelpHand& helpHandService) {
        MiniGameLearning::Construct(saveLoadService);
        leavesFactory_ = &leavesFactory;
        progressBar_ = &progressBar;
        helpHandService_ = &helpHandService;
    }

    MiniGameNames GameName() const override { return MiniGameNames::GrabTheLeaves; }
    bool IsPlaying() const { return isPlaying_; }
    engine::Task<> FinishLearning(Leaf& leaf);

protected:
    engine::Task<> DoPlay() override;

private:
    LeavesFactory* leavesFactory_ = nullptr;
    LeavesProgressBar* progressBar_ = nullptr;
    IHelpHand* helpHandService_ = nullptr;
    bool isPlaying_ = false;
    engine::Subscription collected_;
};

}  // namespace app::grab_the_leaves
