/*
 * Adapts the shared side-sorting life cycle to this game. The constructor is inherited, Inject
 * names the dependencies for the container, and Interfaces lists the roles the object is bound
 * under, start-up and disposal among them.
 */
#pragma once
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideLearning.h"
#include "MiniGames/SelectSide/SelectSideMiniGameLifeCycle.h"
#include "MiniGames/SelectSide/Sides.h"
#include "Onboarding/Transition.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

class WhoLivesWhereLifeCycle final : public SelectSideMiniGameLifeCycle {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, ObjectsForPlacementContainer, DragAndDropService,
                                Sides, SelectSideLearning, IMiniGameAnalytics, IMiniGameLoopActivity, Transition,
                                engine::IHaptics>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    using SelectSideMiniGameLifeCycle::SelectSideMiniGameLifeCycle;

    // The one override here: shared code can ask for the game without knowing this class.
    MiniGameNames GameName() const override { return MiniGameNames::WhoLivesWhere; }
};

}  // namespace app
