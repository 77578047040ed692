#include <gtest/gtest.h>

#include "app/Fakes/GameStartShots.h"

// Each shape sorter entry once its curtain has opened and its first two shapes wait.
TEST(FormsScene, ScreenshotAtTheStart) {
    app::testing::WriteGameStartShots({app::MiniGameNames::Forms, app::MiniGameNames::Forms2}, 1.0);
}
