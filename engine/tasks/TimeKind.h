#pragma once

namespace engine {

// Which clock a wait follows: game time (stops at time scale 0) or real time.
enum class TimeKind { Scaled, Unscaled };

}  // namespace engine
