#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests never open a real window or sound device unless they ask for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on captured lines; stderr stays for failures worth reading.
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
