/*
 * Runs the game as a chain of coroutines and callbacks: Start plays the tutorial and offers an
 * object, a press leads to DragObject, the drag service calls DropCallback, and
 * UpdatePlacedObjects offers the next object, changes phase or finishes. placedObjects_ counts the
 * placements of the running phase, and movingObjectPosition_ carries the depth from press to drop.
 */
#include "MiniGames/SelectSide/SelectSideMiniGameLifeCycle.h"

#include <algorithm>

#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideLearning.h"
#include "MiniGames/SelectSide/Sides.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app {

SelectSideMiniGameLifeCycle::SelectSideMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, ObjectsForPlacementContainer& container,
    DragAndDropService& dragAndDropService, Sides& sides, SelectSideLearning& learning,
    IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition,
    engine::IHaptics& haptics)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      container_(container),
      dragAndDropService_(dragAndDropService),
      learning_(learning),
      sides_(sides),
      haptics_(haptics) {}

// Subscribes to the objects of all phases at once, so a phase change needs no new wiring. The
// container's side lists must be complete by now, since PhaseObjects merges them only once.
void SelectSideMiniGameLifeCycle::Initialize() {
    for (int phase = 0; phase < ObjectsForPlacementContainer::PhaseCount; ++phase) {
        for (auto* obj : container_.PhaseObjects(phase)) {
            subscriptions_.push_back(obj->OnMouseDown.Subscribe([this](ObjectForPlacement& o) { DragObject(o); }));
        }
    }
    Start().Forget();
}

void SelectSideMiniGameLifeCycle::Dispose() {
    // The drag service outlives the scene: it must not call back into it.
    if (auto* attached = dragAndDropService_.Attached()) {
        for (int phase = 0; phase < ObjectsForPlacementContainer::PhaseCount; ++phase) {
            for (auto* obj : container_.PhaseObjects(phase)) {
                // Only a drag of one of this scene's objects is detached; a transform attached by
                // anyone else is left alone.
                if (&obj->GetTransform() == attached) dragAndDropService_.Detach(*attached);
            }
        }
    }
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> SelectSideMiniGameLifeCycle::Start() {
    DefaultMiniGameLifeCycle::Start().Forget();
    // Objects are offered only after the tutorial, because its demonstration object is also one of
    // the first phase's objects and may be picked.
    co_await learning_.Play(false);
    currentPhase_ = 0;
    ShowNewObjects();
}

const std::vector<ObjectForPlacement*>& SelectSideMiniGameLifeCycle::PhaseList(int phase) const {
    return container_.PhaseObjects(phase);
}

void SelectSideMiniGameLifeCycle::ShowNewObjects() {
    std::vector<ObjectForPlacement*> free;
    for (auto* obj : PhaseList(currentPhase_)) {
        if (std::find(placedObjects_.begin(), placedObjects_.end(), obj) == placedObjects_.end()) free.push_back(obj);
    }
    // With nothing free, size() - 1 would wrap around to the largest size_t and the pick would
    // index an empty vector.
    if (free.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, free.size() - 1);
    free[pick(random_)]->Show();
}

void SelectSideMiniGameLifeCycle::DragObject(ObjectForPlacement& obj) {
    auto& t = obj.GetTransform();
    movingObjectPosition_ = t.Position();
    // Shifted by 2 in z for the drag: an object at 0 is dragged at -2, and DropCallback sets it
    // back to 0.
    t.SetPosition({movingObjectPosition_.x, movingObjectPosition_.y, movingObjectPosition_.z - 2.0f});
    ObjectForPlacement* dragged = &obj;
    dragAndDropService_.Attach(t, [this, dragged] { DropCallback(*dragged).Forget(); });
    // Blocks the object, so a second press during the drag cannot attach it again.
    obj.StartMoving();
}

engine::Task<> SelectSideMiniGameLifeCycle::DropCallback(ObjectForPlacement& obj) {
    auto& t = obj.GetTransform();
    engine::Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, movingObjectPosition_.z});
    // Any verdict but Refused places the object, and GetLocationFor looks up the place by object,
    // so a pardoned drop still flies to the right spot.
    if (leniency_.Judge(ObjectInCorrectSide(obj)) == DropLeniency::Verdict::Refused) {
        haptics_.Play(engine::HapticPreset::Medium);
        // Not awaited: the callback ends at once, and the object becomes grabbable when its flight
        // lands.
        obj.ReturnToSelectingArea(sides_.GetGameObject()).Forget();
        co_return;
    }
    co_await obj.PutOnLocation(container_.GetLocationFor(obj, currentPhase_), 9.0f, false);
    UpdatePlacedObjects(obj).Forget();
}

engine::Task<> SelectSideMiniGameLifeCycle::UpdatePlacedObjects(ObjectForPlacement& obj) {
    placedObjects_.push_back(&obj);
    // In a phase of four objects the third placement gives 3 < 4 and another is offered; the
    // fourth falls through to the phase change.
    if (placedObjects_.size() < PhaseList(currentPhase_).size()) {
        co_await engine::Delay(DelayBeforeShowNewObject, SceneToken());
        ShowNewObjects();
        co_return;
    }
    // From phase 2 this gives 3, equal to PhaseCount, and the game finishes; otherwise it gives 1
    // or 2, the values for which ShowObjectsByState switches anything.
    currentPhase_ += 1;
    if (currentPhase_ == ObjectsForPlacementContainer::PhaseCount) {
        co_await engine::Delay(DelayBeforeFinish, SceneToken());
        Finish().Forget();
        co_return;
    }
    co_await engine::Delay(DelayBeforeNewPhase, SceneToken());
    // Left uncleared, three old entries plus one new would make 4 < 3 false, and the next phase of
    // three would end after a single placement.
    placedObjects_.clear();
    container_.ShowObjectsByState(currentPhase_, GameName() == MiniGameNames::WhatGrowsWhere);
    co_await engine::Delay(DelayAfterNewPhase, SceneToken());
    ShowNewObjects();
}

bool SelectSideMiniGameLifeCycle::ObjectInCorrectSide(const ObjectForPlacement& obj) const {
    engine::Vector3 p = obj.GetTransform().Position();
    bool right = container_.BelongsToRightSide(obj);
    // A drop between the zones lies in neither, so it is wrong for both kinds of object.
    return (sides_.InRightSide(p) && right) || (sides_.InLeftSide(p) && !right);
}

}  // namespace app
