#pragma once
#include <random>
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "UI/Drag/DropLeniency.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/haptics/IHaptics.h"

namespace app {

class ObjectForPlacement;
class ObjectsForPlacementContainer;
class SelectSideLearning;
class Sides;

// The side-sorting games: in each of three phases one random unplaced object is offered at a time and
// dragged to its side, where it flies to its place. A wrong drop (the wrong side or neither) sends it back
// with a haptic tap once; the next drop of it is accepted wherever it lands. After the third phase the game
// finishes. Every pause ends with the scene.
class SelectSideMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    static constexpr double DelayBeforeFinish = 2.0;
    static constexpr double DelayBeforeShowNewObject = 1.0;
    static constexpr double DelayBeforeNewPhase = 2.0;
    static constexpr double DelayAfterNewPhase = 0.5;

    SelectSideMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                ObjectsForPlacementContainer& container, DragAndDropService& dragAndDropService,
                                Sides& sides, SelectSideLearning& learning, IMiniGameAnalytics& analyticsService,
                                IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition,
                                engine::IHaptics& haptics);

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;

    void ShowNewObjects();
    void DragObject(ObjectForPlacement& obj);
    engine::Task<> DropCallback(ObjectForPlacement& obj);
    engine::Task<> UpdatePlacedObjects(ObjectForPlacement& obj);
    bool ObjectInCorrectSide(const ObjectForPlacement& obj) const;

    int CurrentPhase() const { return currentPhase_; }
    void SetRandomSeed(unsigned seed) { random_.seed(seed); }

private:
    const std::vector<ObjectForPlacement*>& PhaseList(int phase) const;

    ObjectsForPlacementContainer& container_;
    DragAndDropService& dragAndDropService_;
    SelectSideLearning& learning_;
    Sides& sides_;
    engine::IHaptics& haptics_;
    std::vector<ObjectForPlacement*> placedObjects_;
    DropLeniency leniency_;
    engine::Vector3 movingObjectPosition_{};
    int currentPhase_ = 0;
    std::mt19937 random_{std::random_device{}()};
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
