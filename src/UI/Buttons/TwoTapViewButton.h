#pragma once
#include "UI/Buttons/UIButton.h"
#include "UI/Views/ViewNames.h"
#include "UI/Views/ViewService.h"
#include "engine/render/Graphic.h"

namespace app {

// A button that needs two taps: it rests semi-transparent, the first tap only makes it opaque (with no time
// limit), the second opens `view`, turns it semi-transparent again and locks it for UnlockDelay(), after
// which it is back in its first-tap state. The pause and close-mini-game buttons.
class TwoTapViewButton : public UIButton {
public:
    ViewNames view = ViewNames::None;
    engine::Graphic* image = nullptr;  // its own graphic unless set
    float transparentAlpha = 0.25f;

    void SetAlpha(float alpha);
    bool IsFirstClick() const { return isFirstClick_; }

protected:
    void Awake() override;
    engine::Task<> DoClickAction() override;
    virtual double UnlockDelay() const = 0;
    // What the second tap does once the button has locked itself: opens `view`.
    virtual engine::Task<> OpenView();
    void SetViewService(ViewService& viewService) { viewService_ = &viewService; }

private:
    engine::Task<> StartUnlockDelay();

    static constexpr float fullAlpha_ = 1.0f;
    bool isFirstClick_ = true;
    ViewService* viewService_ = nullptr;
};

// Opens its view (the pause view) on the second tap; locked for 500 ms after.
class PauseButton : public TwoTapViewButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, ViewService>;
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, ViewService& viewService) {
        UIButton::Construct(audioService, disabler);
        SetViewService(viewService);
    }

protected:
    double UnlockDelay() const override { return 0.5; }
};

}  // namespace app
