#pragma once

namespace app {

// The collider tags of the runner scenes.
struct RaspberryTreasureTags {
    static constexpr const char* Gifts = "RaspberryTreasure_Gifts";
    static constexpr const char* Obstacles = "RaspberryTreasure_Obstacles";
    static constexpr const char* Rocket = "RaspberryTreasure_Rocket";
    static constexpr const char* Runner = "RaspberryTreasure_Runner";
    static constexpr const char* UI = "RaspberryTreasure_UI";
};

}  // namespace app
