#pragma once
#include "Common/AudioName.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundSource.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// The base of every tappable control. A release counts as a click only when the pointer moved at most 15 px
// from the press, the button is not blocked, it is not handling another release, and the one-action guard
// lets it through (asked last, so a filtered tap does not use up the frame). A click plays the click sound,
// starts the bounce, raises OnClicking, starts DoClickAction without awaiting it, and raises OnClicked, all
// in the frame of the release. The action may run again on the next click while it still runs: a button
// whose action must not overlap blocks itself. A subclass with services of its own declares
// `ConstructInject = Deps<AudioService, SimultaneousActionsDisabler, ...>` and calls UIButton::Construct.
class UIButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler>;
    static constexpr float positionTolerance = 15.0f;

    bool bounce = true;
    float bouncingMultiplayer = 1.1f;
    float bounsingDuration = 0.2f;
    bool playAudio = true;
    AudioName clickSound = AudioName::SwipeButton;
    SoundSource soundSource = SoundSource::Default;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& simultaneousActionsDisabler);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    bool Block() const { return blocked; }
    void SetBlock(bool block) { blocked = block; }

    // Scales the button up by bouncingMultiplayer and back over bounsingDuration; a bounce asked for while
    // one runs is dropped. Ends with the button's object.
    engine::Task<> DoBouncing();

    engine::Event<> OnClicking;
    engine::Event<> OnClicked;

protected:
    // The action of a click; the base does nothing. Tie waits that touch the button to DestroyToken().
    virtual engine::Task<> DoClickAction();

    bool blocked = false;
    bool isBouncingNow = false;

private:
    bool isClickingNow_ = false;
    engine::Vector2 onPointerDownPosition_{};
    AudioService* audioService_ = nullptr;
    SimultaneousActionsDisabler* simultaneousActionsDisabler_ = nullptr;
};

}  // namespace app
