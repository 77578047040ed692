#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// The feeding scene once the animals' clouds have come in, as the tutorial begins.
TEST(FeedingScene, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots({app::MiniGameNames::FeedTheAnimals}, 0.45);
}
