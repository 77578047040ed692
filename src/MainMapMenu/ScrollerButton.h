#pragma once
#include "MainMapMenu/ScreensScroller.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Effects/HideWhenViewOpened.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tween/Tween.h"

namespace app {

class MenuScreen;

// One of the map's two arrows. It is hidden where it leads nowhere (the previous arrow on the first screen,
// the next arrow on the last), and otherwise, after punchDelayShort (next) or punchDelayLong (previous)
// seconds without use, pulses once a second until it is tapped, hidden or shrunk by an open view, or the
// screen changes; every change of screen and every regrowth after a view restarts the wait. A tap scrolls
// the map one screen its way.
class ScrollerButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, ScreensScroller>;

    bool isNextButton = true;
    HideWhenViewOpened* hideButtonService = nullptr;
    engine::Vector2 punchScale{0.2f, 0.2f};
    float punchDuration = 0.5f;
    int punchVibrato = 1;
    int punchDelayShort = 4;
    float punchDelayLong = 4.5f;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, ScreensScroller& scroller);

    bool ButtonIsActive() const;
    // True while the pulse loop waits or pulses.
    bool IsPulsing() const { return pulsing_; }

    void SwitchButtonActive(MenuScreen& currentScreen);
    void Hide();
    void Show();
    void HandleHideEvent(bool isHide);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    engine::Task<> DoClickAction() override;

private:
    engine::Task<> StartPulsation(engine::CancellationToken token);
    bool MayPulse(const engine::CancellationToken& token) const;
    void StopPulse();
    void RenewCts();

    ScreensScroller* scroller_ = nullptr;
    engine::Tween currentTween_;
    engine::CancellationTokenSource cts_;
    bool pulsing_ = false;
    bool started_ = false;
    int pulseLoop_ = 0;
    engine::Subscription screenChanged_;
    engine::Subscription hide_;
};

}  // namespace app
