#pragma once
#include <cstdint>

namespace app {

// Which way a swipe goes: Right when the finger moved towards the left edge (the content follows to the
// right), Left otherwise.
enum class DragDirection : std::int32_t { Right = 0, Left = 1 };

}  // namespace app
