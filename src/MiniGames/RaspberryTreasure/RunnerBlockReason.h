#pragma once

namespace app {

// Why the runner ignores taps and touches. Each owner clears only its own reason, so the end of the
// slide-in cannot release a runner that the tutorial holds.
enum class RunnerBlockReason { SlideIn, Tutorial, Game };

}  // namespace app
