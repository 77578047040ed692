#pragma once
#include "engine/core/Vector2.h"

namespace app::bath {

// The pulse that invites the child to take the tool.
struct PunchAnimationConfig {
    engine::Vector2 punchScale{0.15f, 0.15f};
    float punchDuration = 0.5f;
    float punchFirstDelay = 0.6f;
    float punchInterval = 1.2f;
    float punchElasticity = 1.0f;
    int punchVibrato = 6;
};

}  // namespace app::bath
