#pragma once

namespace app {

// The answer of one gate showing, shared by the check that asked for it and the view that shows it.
struct ParentalGateCheck {
    bool passed = false;
};

}  // namespace app
