#pragma once
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app::grab_the_leaves {

class GrabTheLeavesLearning;
class Leaf;
class LeavesFactory;
class LeavesMover;
class LeavesProgressBar;

// The leaves game: every leaf made falls in its lane; a tap on one stops it and flies it into the bar, and
// its arrival brings a new leaf into a free lane, so each lane keeps one leaf; the arrival that fills the
// bar wins. The lanes fill one by one after the tutorial. A scene that cannot make the game (no lanes, no
// leaf templates, a fall speed not above its random offset) is logged and left.
class GrabTheLeavesLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, IMiniGameAnalytics, IMiniGameLoopActivity,
                                Transition, LeavesMover, LeavesProgressBar, LeavesFactory, GrabTheLeavesLearning>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    GrabTheLeavesLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                           IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity,
                           Transition& viewTransition, LeavesMover& leavesMover, LeavesProgressBar& progressBar,
                           LeavesFactory& leavesFactory, GrabTheLeavesLearning& learning);

    MiniGameNames GameName() const override { return MiniGameNames::GrabTheLeaves; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    void CollectLeaf(Leaf& leaf);
    void SpawnNewLeaf(Leaf& collectedLeaf);

private:
    LeavesMover& leavesMover_;
    LeavesProgressBar& progressBar_;
    LeavesFactory& leavesFactory_;
    GrabTheLeavesLearning& learning_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app::grab_the_leaves
