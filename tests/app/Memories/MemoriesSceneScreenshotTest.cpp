#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// Each memory entry once its curtain has opened: the difficulty choice.
TEST(MemoriesScene, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots({app::MiniGameNames::Memories, app::MiniGameNames::Memories2}, 1.0);
}
