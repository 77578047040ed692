#pragma once
#include <cstdint>

namespace app {

// The world of the catching game being played: the sea first, then space. The gifts bar takes it to choose
// its icons' look.
enum class GameMode : std::int32_t { Sea = 0, Space = 1 };

}  // namespace app
