/*
 * Runs one arrow of the map: a click scrolls, the arrow disappears at its own end of the row, and
 * it pulses after a delay to draw attention. Restarting the pulse takes StopPulse, RenewCts and
 * StartPulsation in that order, because a cancelled source stays cancelled and would end the new
 * loop at once. The pulsing_ flag guards against a second loop.
 */
#include "MainMapMenu/ScrollerButton.h"

#include "MainMapMenu/MenuScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void ScrollerButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                               ScreensScroller& scroller) {
    UIButton::Construct(audioService, disabler);
    scroller_ = &scroller;
}

bool ScrollerButton::ButtonIsActive() const { return GetGameObject().ActiveInHierarchy(); }

void ScrollerButton::Start() {
    started_ = true;
    if (scroller_) screenChanged_ = scroller_->OnScreenChanged.Subscribe([this](MenuScreen& s) { SwitchButtonActive(s); });
    if (hideButtonService) hide_ = hideButtonService->OnHide.Subscribe([this](bool isHide) { HandleHideEvent(isHide); });
    // The scroller does not raise OnScreenChanged for its starting screen, so the first state is
    // applied by hand.
    if (scroller_ && scroller_->CurrentScreen()) SwitchButtonActive(*scroller_->CurrentScreen());
}

void ScrollerButton::SwitchButtonActive(MenuScreen&) {
    isBouncingNow = false;
    StopPulse();
    RenewCts();
    // Of seven screens, the next arrow goes at index 6 and the previous one at index 0.
    bool atEnd = scroller_ && (isNextButton ? scroller_->CurrentScreenIsLast() : scroller_->CurrentScreenIsFirst());
    if (atEnd) {
        Hide();
    } else {
        Show();
    }
}

void ScrollerButton::Hide() {
    StopPulse();
    GetGameObject().SetActive(false);
    isBouncingNow = false;
}

void ScrollerButton::Show() {
    isBouncingNow = false;
    GetGameObject().SetActive(true);
    // Activating a hidden arrow runs OnEnable, which may already have started the pulse.
    if (!pulsing_) StartPulsation(cts_.Token()).Forget();
}

// Hiding here only stops the pulse; the arrow's object stays active.
void ScrollerButton::HandleHideEvent(bool isHide) {
    isBouncingNow = false;
    StopPulse();
    if (!isHide) {
        RenewCts();
        StartPulsation(cts_.Token()).Forget();
    }
}

engine::Task<> ScrollerButton::DoClickAction() {
    StopPulse();
    // A punch killed midway can leave the arrow at an odd size. The pulse returns when the scroll
    // ends and the screen change is raised.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (!scroller_) co_return;
    if (isNextButton) {
        co_await scroller_->ScrollToNext();
    } else {
        co_await scroller_->ScrollToPrevious();
    }
}

// The arrows go off with the map's camera while a cartoon or a game is over the map; back on the map they
// count down again as after a change of screen.
void ScrollerButton::OnEnable() {
    if (!started_ || pulsing_) return;
    RenewCts();
    StartPulsation(cts_.Token()).Forget();
}

void ScrollerButton::OnDisable() {
    StopPulse();
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ScrollerButton::OnDestroy() {
    cts_.Cancel();
    screenChanged_.Reset();
    hide_.Reset();
}

void ScrollerButton::StopPulse() {
    cts_.Cancel();
    // Cleared at once, so a restart need not wait for the old loop to unwind.
    pulsing_ = false;
    currentTween_.Kill();
}

void ScrollerButton::RenewCts() { cts_ = engine::CancellationTokenSource(); }

bool ScrollerButton::MayPulse(const engine::CancellationToken& token) const {
    // Shrunk to nothing means an open view's HideWhenViewOpened has it.
    engine::Vector3 scale = GetTransform().LocalScale();
    // Compares the squared length, so the limit is a length of 0.00001; a normal scale of (1, 1,
    // 1) gives 3.
    float squared = scale.x * scale.x + scale.y * scale.y + scale.z * scale.z;
    return !token.IsCancellationRequested() && ButtonIsActive() && squared >= 1e-10f;
}

engine::Task<> ScrollerButton::StartPulsation(engine::CancellationToken token) {
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The loop's waits end with the arrow as well as with its own source.
    auto linked = engine::CancellationTokenSource::CreateLinked({token, DestroyToken()});
    engine::CancellationToken wait = linked.Token();
    // Whole milliseconds, as the delays are set.
    long firstDelayMs = isNextButton ? punchDelayShort * 1000L : static_cast<long>(punchDelayLong * 1000.0f);
    const int loop = ++pulseLoop_;
    pulsing_ = true;
    co_await engine::Delay(static_cast<double>(firstDelayMs) / 1000.0, wait);
    while (MayPulse(token)) {
        isBouncingNow = true;
        // Ends the previous punch first, so two never act on the scale together.
        currentTween_.Kill();
        currentTween_ = engine::PunchScale(GetTransform(), {punchScale.x, punchScale.y, 0.0f}, punchDuration,
                                           punchVibrato, 1.0f);
        currentTween_.SetLink(GetGameObject());
        co_await engine::Delay(1.0, wait);
    }
    // Only the newest loop may clear the flag: if loop 1 gets here after loop 2 has started, 1
    // differs from 2 and the flag stays set.
    if (loop == pulseLoop_) pulsing_ = false;
}

}  // namespace app
