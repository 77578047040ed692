#pragma once
#include "UI/Buttons/TwoTapViewButton.h"
#include "engine/core/Event.h"

namespace app {

// The two-tap way back from a game to its selection: the first tap makes it opaque, the second raises
// OnBackClicked and locks it, semi-transparent, for half a second.
class BackToLevelsButton : public TwoTapViewButton {
public:
    engine::Event<> OnBackClicked;

protected:
    double UnlockDelay() const override { return 0.5; }
    engine::Task<> OpenView() override;
};

}  // namespace app
