#pragma once
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/IInitializable.h"

namespace app {

class Bucket;
class ItemMover;
class ItemsContainer;
class PickLearning;
class PickedItem;

// The picking games: a press drags the item, a drop sends it to the bucket, and once the bucket holds as
// many items as the game needs the game finishes, once. A voice line plays at the start (the tutorial runs
// meanwhile, once per game) and another before the reward.
class PickMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    PickMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, Bucket& bucket,
                          ItemsContainer& itemsContainer, PickLearning& learning, AudioService& audioService,
                          ItemMover& itemMover, IMiniGameLoopActivity& miniGameLoopActivity,
                          IMiniGameAnalytics& analyticsService, Transition& viewTransition);

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;

    virtual AudioName StartAudio() const = 0;
    virtual AudioName FinishAudio() const = 0;
    virtual void CheckBucketFilling(int raspberriesInside);
    virtual int ItemForFinishCount() const;

    bool Finished() const { return finished_; }

protected:
    engine::Task<> ActionBeforeShowGiveFive() override;
    void Setup();
    void SetFinished() { finished_ = true; }

    Bucket& bucket_;
    ItemsContainer& itemsContainer_;
    PickLearning& learning_;
    AudioService& audioService_;
    ItemMover& itemMover_;

private:
    bool finished_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
