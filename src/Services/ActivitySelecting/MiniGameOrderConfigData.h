#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Common/MiniGameNames.h"

namespace app {

// One game the random loop may draw, with its place in the draw order.
struct MiniGameOrderConfigData {
    MiniGameNames gameName = MiniGameNames::None;
    int32_t orderNumber = 0;

    friend bool operator==(const MiniGameOrderConfigData&, const MiniGameOrderConfigData&) = default;
};

}  // namespace app

template <>
struct std::hash<app::MiniGameOrderConfigData> {
    std::size_t operator()(const app::MiniGameOrderConfigData& d) const noexcept {
        auto a = std::hash<int32_t>{}(static_cast<int32_t>(d.gameName));
        auto b = std::hash<int32_t>{}(d.orderNumber);
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
