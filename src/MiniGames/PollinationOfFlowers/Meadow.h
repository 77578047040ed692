#pragma once
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "engine/scene/Component.h"

namespace app {

// The glades a pollination scene authors for its installer, in the order the bee visits them.
class Meadow : public engine::Component {
public:
    Glades glades;
};

}  // namespace app
