#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// Each sorting scene as it opens, its tutorial's items and characters out and the overlay coming in.
TEST(SortingScenes, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots({app::MiniGameNames::ColorSort, app::MiniGameNames::SizeSort}, 0.1);
}
