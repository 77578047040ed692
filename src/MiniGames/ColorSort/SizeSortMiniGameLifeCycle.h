#pragma once
#include "MiniGames/ColorSort/ColorSortMiniGameLifeCycle.h"

namespace app::color_sort {

// The size entry: the colour game with its own name (reports, reward character).
class SizeSortMiniGameLifeCycle final : public ColorSortMiniGameLifeCycle {
public:
    using ColorSortMiniGameLifeCycle::ColorSortMiniGameLifeCycle;

    MiniGameNames GameName() const override { return MiniGameNames::SizeSort; }
};

}  // namespace app::color_sort
