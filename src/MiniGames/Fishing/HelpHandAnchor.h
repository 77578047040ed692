#pragma once
#include "engine/scene/Component.h"

namespace app::fishing {

// Marks where a tutorial's hand starts.
class HelpHandAnchor : public engine::Component {};

}  // namespace app::fishing
