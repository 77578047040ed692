/*
 * Wires the picking game together through events: an item's OnClick starts a drag, the mover's
 * OnDropped passes the item to the bucket, and the bucket's OnItemPutted brings back the count
 * that may finish the game. Start runs beside this wiring and handles the opening voice line and
 * the tutorial. Setup has to run once, before any press is expected, and Dispose undoes it.
 */
#include "MiniGames/PickingBase/PickMiniGameLifeCycle.h"

#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/ItemMover.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickLearning.h"
#include "MiniGames/PickingBase/PickedItem.h"

namespace app {

PickMiniGameLifeCycle::PickMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                             Bucket& bucket, ItemsContainer& itemsContainer, PickLearning& learning,
                                             AudioService& audioService, ItemMover& itemMover,
                                             IMiniGameLoopActivity& miniGameLoopActivity,
                                             IMiniGameAnalytics& analyticsService, Transition& viewTransition)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      bucket_(bucket),
      itemsContainer_(itemsContainer),
      learning_(learning),
      audioService_(audioService),
      itemMover_(itemMover) {}

void PickMiniGameLifeCycle::Initialize() {
    Setup();
    // Start is not awaited, so the subscriptions made by Setup are already in place while the
    // opening still plays.
    Start().Forget();
}

void PickMiniGameLifeCycle::Setup() {
    for (auto* item : itemsContainer_.Items()) {
        // Subscribes only to items in the container at this moment; one added later would not
        // react to a press.
        subscriptions_.push_back(item->OnClick.Subscribe([this](PickedItem& i) { itemMover_.DragItem(i); }));
    }
    subscriptions_.push_back(
        itemMover_.OnDropped.Subscribe([this](PickedItem& i) { bucket_.PutItemInside(i).Forget(); }));
    subscriptions_.push_back(bucket_.OnItemPutted.Subscribe([this](int count) { CheckBucketFilling(count); }));
}

void PickMiniGameLifeCycle::Dispose() {
    // The handlers capture this object, so they are dropped before the base class is disposed.
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> PickMiniGameLifeCycle::Start() {
    // The scene may go at any wait; its token outlives this object.
    engine::CancellationToken scene = SceneToken();
    co_await DefaultMiniGameLifeCycle::Start();
    scene.ThrowIfCancellationRequested();
    SoundClipHandle voice = co_await audioService_.PlayLocalized(StartAudio(), SoundSource::MiniGame);
    scene.ThrowIfCancellationRequested();
    // The voice has already started, so the tutorial runs over it; the last wait then covers
    // whatever is left of the line.
    co_await learning_.Play(false);
    co_await voice.GetPlayAwaiter();
}

void PickMiniGameLifeCycle::CheckBucketFilling(int raspberriesInside) {
    if (finished_ || raspberriesInside < ItemForFinishCount()) return;
    // Set before Finish starts, so a later count cannot start it again. With 5 items, a count of 4
    // returns above, 5 finishes, and another 5 is ignored.
    finished_ = true;
    Finish().Forget();
}

// By default every item in the container has to be collected, hidden ones included; a game that
// needs fewer overrides this.
int PickMiniGameLifeCycle::ItemForFinishCount() const { return static_cast<int>(itemsContainer_.Items().size()); }

engine::Task<> PickMiniGameLifeCycle::ActionBeforeShowGiveFive() {
    engine::CancellationToken scene = SceneToken();
    SoundClipHandle voice = co_await audioService_.PlayLocalized(FinishAudio(), SoundSource::MiniGame);
    scene.ThrowIfCancellationRequested();
    co_await voice.GetPlayAwaiter();
    scene.ThrowIfCancellationRequested();
}

}  // namespace app
