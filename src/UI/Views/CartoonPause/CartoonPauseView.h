#pragma once
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"

namespace app {

// The pause over a cartoon: its controls resume the cartoon (closing the view) or leave for the map.
class CartoonPauseView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::CartoonPause;
};

}  // namespace app
