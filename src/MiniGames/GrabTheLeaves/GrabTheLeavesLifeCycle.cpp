/*
 * Runs the game by joining the events of its parts: a created leaf goes to the mover, a tapped one
 * to the bar, an arrival brings a replacement, and a full bar finishes the game. Initialize checks
 * the scene, subscribes and calls Start, which goes through set-up, tutorial and the filling of
 * the lanes in that order. The subscriptions are held in one list until Dispose.
 */
#include "MiniGames/GrabTheLeaves/GrabTheLeavesLifeCycle.h"

#include <string>

#include "MiniGames/GrabTheLeaves/GrabTheLeavesLearning.h"
#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "MiniGames/GrabTheLeaves/LeavesMover.h"
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"
#include "engine/core/Log.h"

namespace app::grab_the_leaves {

GrabTheLeavesLifeCycle::GrabTheLeavesLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                               IMiniGameAnalytics& analyticsService,
                                               IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition,
                                               LeavesMover& leavesMover, LeavesProgressBar& progressBar,
                                               LeavesFactory& leavesFactory, GrabTheLeavesLearning& learning)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      leavesMover_(leavesMover),
      progressBar_(progressBar),
      leavesFactory_(leavesFactory),
      learning_(learning) {}

void GrabTheLeavesLifeCycle::Initialize() {
    std::string problem;
    // The checks form a chain, so only the first problem found is reported.
    if (leavesFactory_.movingLines.empty()) problem = "the scene has no lanes";
    else if (leavesFactory_.leafTemplateKeys.empty()) problem = "the scene has no leaf templates";
    else if (!leavesMover_.IsValid())
        problem = "the leaf speed " + std::to_string(leavesMover_.speed) + " is not above its random offset " +
                  std::to_string(leavesMover_.randomSpeedOffset);
    if (!problem.empty()) {
        engine::Log::Error("The leaves game cannot start: {}", problem);
        // Leaves before anything is subscribed or spawned.
        Close().Forget();
        return;
    }
    // Subscribed before Start, so the tutorial's leaf falls and answers its press just like the
    // later ones.
    subscriptions_.push_back(leavesFactory_.OnCreated.Subscribe([this](Leaf& leaf) {
        subscriptions_.push_back(leaf.OnClick.Subscribe([this](Leaf& l) { CollectLeaf(l); }));
        leavesMover_.Move(leaf);
    }));
    subscriptions_.push_back(progressBar_.OnFilled.Subscribe([this] { Finish().Forget(); }));
    Start().Forget();
}

void GrabTheLeavesLifeCycle::Dispose() {
    // Cleared before the base class is disposed, so no leaf or bar event reaches a half-disposed
    // life cycle.
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> GrabTheLeavesLifeCycle::Start() {
    // Not awaited: the base start runs alongside the set-up and the tutorial.
    DefaultMiniGameLifeCycle::Start().Forget();
    co_await leavesFactory_.Setup();
    co_await learning_.Play(false);
    // Added only after the tutorial, whose leaf is destroyed by FinishLearning. Listening earlier
    // would destroy that leaf a second time and spawn a replacement too soon.
    subscriptions_.push_back(progressBar_.OnCollect.Subscribe([this](Leaf& leaf) { SpawnNewLeaf(leaf); }));
    leavesFactory_.SpawnLeavesForEachLine(1.3f, 0.5f).Forget();
}

void GrabTheLeavesLifeCycle::CollectLeaf(Leaf& leaf) {
    // Once the bar is full, a tap on a remaining leaf neither stops it nor sends it to the bar.
    if (progressBar_.IsFilled()) return;
    // The fall has to end first, or the mover and the flight to the bar would both drive the leaf.
    leavesMover_.Stop(leaf);
    progressBar_.Add(leaf).Forget();
}

void GrabTheLeavesLifeCycle::SpawnNewLeaf(Leaf& collectedLeaf) {
    // The old leaf goes first so that its lane is free for the new one.
    leavesFactory_.DestroyLeaf(collectedLeaf);
    leavesFactory_.Create();
}

}  // namespace app::grab_the_leaves
