#pragma once
#include <string>
#include <vector>

#include "MainMapMenu/ScreensScroller.h"
#include "UI/Buttons/UIButton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

class InteractiveObjectsLifeCycle;
class MenuScreen;

// The closed book on a bedtime screen that opens a tale. It takes taps only while its own screen is shown
// (every scroll start blocks it, the end of a scroll onto nightScreen unblocks it) and blocks itself when
// tapped; the tale unblocks it once closed again. Opening hides objectsForHide, locks the scroller, holds the
// screen's object groups (paused, and blocked so nothing plays them), plays "Open", then flies and grows to
// openedAnchor and raises OnOpened. Closing plays "Close", flies back to closedAnchor, raises OnClosed and
// undoes all of that. The story triggers show a picture on the open pages.
class AudioTaleBook : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, ScreensScroller>;

    engine::Animator* animator = nullptr;
    float openingDuration = 0.8f;
    float closingDuration = 0.6f;
    float scalingDuration = 0.6f;
    engine::Transform* openedAnchor = nullptr;
    engine::Transform* closedAnchor = nullptr;
    // The screen's group life cycle; the screen's own one when not set.
    InteractiveObjectsLifeCycle* screenLifeCycle = nullptr;
    std::vector<engine::GameObject*> objectsForHide;
    MenuScreen* nightScreen = nullptr;

    std::string _openAnimation = "Open";
    std::string _closeAnimation = "Close";
    std::string _wolf1Animation = "Wolf1";
    std::string _wolf2Animation = "Wolf2";
    std::string _redHoodAnimation = "Redhood";

    engine::Event<> OnOpened;
    engine::Event<> OnClosed;

    AudioTaleBook() { blocked = true; }
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, ScreensScroller& scroller);

    engine::Task<> Open();
    engine::Task<> Close();
    void PlayWolf1() { Trigger(_wolf1Animation); }
    void PlayWolf2() { Trigger(_wolf2Animation); }
    void PlayRedHood() { Trigger(_redHoodAnimation); }

    bool IsOpening() const { return isOpening_; }
    bool IsClosing() const { return isClosing_; }

protected:
    engine::Task<> DoClickAction() override;
    void OnDestroy() override;

private:
    void Trigger(const std::string& name);
    InteractiveObjectsLifeCycle* LifeCycle() const;
    // Flies to the anchor's place while growing or shrinking to its scale; completes with the scale.
    engine::Task<> GoTo(engine::Transform* anchor);

    ScreensScroller* screensScroller_ = nullptr;
    engine::Subscription screenChanging_;
    engine::Subscription screenChanged_;
    bool isOpening_ = false;
    bool isClosing_ = false;
};

}  // namespace app
