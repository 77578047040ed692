#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// One decoded picture in planar YUV 4:2:0 (8 bits: Y at full size, U and V at half width and height), the
// layout SDL's IYUV textures take as is. The planes stay valid for as long as a copy of the frame lives.
struct VideoFrame {
    int width = 0;
    int height = 0;
    const uint8_t* planes[3] = {nullptr, nullptr, nullptr};  // Y, U, V
    int pitches[3] = {0, 0, 0};                              // bytes per row of each plane
    double time = 0.0;                                       // seconds from the clip's first frame
    std::shared_ptr<const void> storage;                     // keeps the planes alive
};

}  // namespace engine
