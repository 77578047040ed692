#pragma once

namespace engine {

// How a rotation tween reaches its end angle: Shortest turns the short way round (at most 180 degrees);
// Beyond360 turns through the plain difference, so 0 -> 720 spins twice.
enum class RotateMode { Shortest, Beyond360 };

}  // namespace engine
