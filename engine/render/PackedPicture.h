#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/SurfacePtr.h"

namespace engine {

// A picture's RGBA32 pixels in a form that decodes several times faster than PNG: bands of rows, each
// compressed on its own with a small run/index/delta code that suits flat drawn art, so that the bands of
// one picture decode on several threads at once. The content build writes `<key>.packed` beside
// `<key>.png` for the art that start-up waits for; the decoded pixels are exactly those the PNG decodes to.
// Decoding throws std::runtime_error when the data is cut short or inconsistent.
class PackedPicture {
public:
    static constexpr int DefaultBandRows = 64;

    // The packed bytes of an RGBA32 surface.
    static std::vector<uint8_t> Encode(const SDL_Surface& rgba, int bandRows = DefaultBandRows);
    // Decodes on up to `threads` threads (the caller's among them); sets `opaque`, when given, to whether
    // every pixel's alpha is 255.
    static SurfacePtr Decode(std::span<const uint8_t> data, int threads = 1, bool* opaque = nullptr);
    // Reads and decodes a file; the error names it.
    static SurfacePtr Load(const std::filesystem::path& file, int threads = 1, bool* opaque = nullptr);
    static void Save(const SDL_Surface& rgba, const std::filesystem::path& file);

    // The packed copy of a picture file: the same path with the extension `.packed`.
    static std::filesystem::path CopyOf(const std::filesystem::path& picture);
};

}  // namespace engine
