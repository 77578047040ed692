#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace app {
class GiftsProgressBar;
}

namespace app::catch_food {

class CatchableItem;
class CatcherController;
class FallingItemsSpawner;

// The catching tutorial, at every start: under the overlay the first icon fills by itself, a gift and a
// wrong item fall, the hand taps the catcher and rides on it while the catcher slides under the gift; the
// child cannot steer meanwhile (the catcher still catches). It ends with the first catch, or once both
// tutorial items have gone uncaught, and in every case gives the steering back. Its waits end with it.
class CatchFoodLearning : public MiniGameLearning {
public:
    using ConstructInject =
        engine::Deps<ISaveLoadService, IHelpHand, ISoundPlayer, CatcherController, FallingItemsSpawner, GiftsProgressBar>;

    Blur* blur = nullptr;
    float showDuration = 1.2f;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService, ISoundPlayer& audioService,
                   CatcherController& catcher, FallingItemsSpawner& spawner, GiftsProgressBar& progressBar) {
        MiniGameLearning::Construct(saveLoadService);
        helpHand_ = &helpHandService;
        audio_ = &audioService;
        catcher_ = &catcher;
        spawner_ = &spawner;
        progressBar_ = &progressBar;
    }

    MiniGameNames GameName() const override { return MiniGameNames::CatchFood; }
    bool IsPlaying() const { return isPlaying_; }
    void OnCaughtItem(CatchableItem& item);

protected:
    engine::Task<> DoPlay() override;

private:
    engine::Task<> Demonstrate();
    void ShowHand(engine::GameObject& from);
    void End();

    IHelpHand* helpHand_ = nullptr;
    ISoundPlayer* audio_ = nullptr;
    CatcherController* catcher_ = nullptr;
    // Steering and the overlay are given back at the end, unless they went first (the scene unloading).
    engine::Ref<CatcherController> catcherRef_;
    engine::Ref<Blur> blurRef_;
    FallingItemsSpawner* spawner_ = nullptr;
    GiftsProgressBar* progressBar_ = nullptr;
    bool detach_ = false;
    bool isCaught_ = false;
    bool isPlaying_ = false;
    engine::Subscription caught_;
    engine::Tween slide_;
};

}  // namespace app::catch_food
