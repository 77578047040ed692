#pragma once
#include "UI/Buttons/TwoTapViewButton.h"
#include "engine/core/Event.h"

namespace app {

// The tale player's back button: like the game's pause button it rests see-through, the first tap only
// makes it opaque, and the second raises Clicked (the tale closes) and locks it for half a second, after
// which it is back in its first-tap state. So closing always takes two taps.
class AudioTalePauseButton : public TwoTapViewButton {
public:
    engine::Event<> Clicked;

protected:
    void OnEnable() override;
    double UnlockDelay() const override { return 0.5; }
    engine::Task<> OpenView() override;
};

}  // namespace app
