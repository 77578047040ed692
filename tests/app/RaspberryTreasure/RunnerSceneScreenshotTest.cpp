#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// Each runner scene once the curtain has opened and the runner slid in.
TEST(RunnerScene, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots({app::MiniGameNames::RaspberryTreasure, app::MiniGameNames::RaspberryTreasure2},
                                      3.0);
}
