#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// The fishing, frog and leaves scenes at their start, once the voice and the curtain have begun.
TEST(PondGamesScene, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots(
        {app::MiniGameNames::Fishing, app::MiniGameNames::Frog, app::MiniGameNames::GrabTheLeaves}, 4.0);
}
