/*
 * Runs the book's opening and closing as coroutines that trigger an animation, wait a set time for
 * it, move to an anchor and then raise an event. A tap reaches Open through DoClickAction. What
 * Open takes (hidden objects, scroller lock, held life cycle) stays taken until Close gives it
 * back, so the two calls belong in pairs.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"

#include "MainMapMenu/InteractiveObjectsLifeCycle.h"
#include "MainMapMenu/MenuScreen.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void AudioTaleBook::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                              ScreensScroller& scroller) {
    UIButton::Construct(audioService, disabler);
    screensScroller_ = &scroller;
    screenChanging_ = scroller.OnScreenChanging.Subscribe([this](MenuScreen&) { SetBlock(true); });
    screenChanged_ = scroller.OnScreenChanged.Subscribe([this](MenuScreen& screen) {
        // Any other screen leaves the block from OnScreenChanging in place.
        if (&screen == nightScreen) SetBlock(false);
    });
}

void AudioTaleBook::OnDestroy() {
    screenChanging_.Reset();
    screenChanged_.Reset();
}

engine::Task<> AudioTaleBook::DoClickAction() {
    // Not awaited, so the click action ends at once while the opening runs on.
    Open().Forget();
    SetBlock(true);
    co_return;
}

void AudioTaleBook::Trigger(const std::string& name) {
    if (animator && animator->HasController()) animator->SetTrigger(name);
}

InteractiveObjectsLifeCycle* AudioTaleBook::LifeCycle() const {
    if (screenLifeCycle) return screenLifeCycle;
    return nightScreen ? nightScreen->interactiveObjects : nullptr;
}

engine::Task<> AudioTaleBook::GoTo(engine::Transform* anchor) {
    if (!anchor) co_return;
    // Not awaited either: the move runs beside the scaling, for the same time.
    engine::MoveTo(GetTransform(), anchor->Position(), scalingDuration);
    co_await engine::ScaleTo(GetTransform(), anchor->LocalScale(), scalingDuration).Await(DestroyToken());
}

engine::Task<> AudioTaleBook::Open() {
    if (isOpening_) co_return;
    for (engine::GameObject* object : objectsForHide)
        if (object) object->SetActive(false);
    if (screensScroller_) screensScroller_->Lock = true;
    if (auto* lifeCycle = LifeCycle()) {
        lifeCycle->Pause();
        lifeCycle->Block = true;
    }
    isOpening_ = true;
    Trigger(_openAnimation);
    co_await engine::Delay(openingDuration, DestroyToken());
    co_await GoTo(openedAnchor);
    // With the default times and an anchor set, this comes 0.8 + 0.6 = 1.4 seconds after the
    // trigger. IsOpening is still true for the handlers.
    OnOpened.Raise();
    isOpening_ = false;
}

engine::Task<> AudioTaleBook::Close() {
    if (isClosing_) co_return;
    isClosing_ = true;
    Trigger(_closeAnimation);
    co_await engine::Delay(closingDuration, DestroyToken());
    co_await GoTo(closedAnchor);
    OnClosed.Raise();
    isClosing_ = false;
    if (auto* lifeCycle = LifeCycle()) {
        // Unblocked before Play, since a blocked life cycle would not play its groups.
        lifeCycle->Block = false;
        lifeCycle->Play();
    }
    for (engine::GameObject* object : objectsForHide)
        if (object) object->SetActive(true);
    if (screensScroller_) screensScroller_->Lock = false;
}

}  // namespace app
