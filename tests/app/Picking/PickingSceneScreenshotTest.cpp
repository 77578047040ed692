#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// Each picking scene once its curtain has opened.
TEST(PickingScene, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots({app::MiniGameNames::PickRaspberries, app::MiniGameNames::PickCarrots}, 3.0);
}
