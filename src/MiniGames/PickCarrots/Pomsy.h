#pragma once
#include "MiniGames/PickingBase/BucketProgressBar.h"
#include "MiniGames/TriggerAnimator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// The carrot game's main character: cheers ("Happy") at every arrival in the bucket.
class Pomsy : public engine::Component {
public:
    static constexpr const char* HappyTrigger = "Happy";
    using ConstructInject = engine::Deps<BucketProgressBar>;

    TriggerAnimator* animator = nullptr;

    void Construct(BucketProgressBar& bucketProgressBar) { bucketProgressBar_ = &bucketProgressBar; }

protected:
    void Awake() override;

private:
    BucketProgressBar* bucketProgressBar_ = nullptr;
    engine::Subscription onUpdate_;
};

}  // namespace app
