#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/SurfacePtr.h"

namespace engine {

// Pixels of one picture in RGBA32, kept in memory so sizes and hit tests work without a renderer. A back end
// uploads it on first draw and again after MarkChanged() (video frames, generated pictures). Always held by
// shared_ptr: the back end tracks its upload through a weak reference and frees it once the texture is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // `opaque`, when the caller knows it (a decoder that saw every pixel), saves scanning the pixels for it.
    Texture(std::string key, SurfacePtr rgbaPixels, std::optional<bool> opaque = std::nullopt);
    // A blank (transparent) texture to fill by code.
    static std::shared_ptr<Texture> Create(std::string key, int width, int height);
    // Takes any surface; it is converted to RGBA32.
    static std::shared_ptr<Texture> FromSurface(std::string key, SDL_Surface* surface);

    const std::string& Key() const { return key_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    SDL_Surface* Surface() const { return surface_.get(); }

    // Call after writing into Surface(); the next draw uploads the new pixels.
    void MarkChanged() { ++version_; }
    uint64_t Version() const { return version_; }

    // Whether every pixel's alpha is 255. Found when the texture is made (so on the thread that loads it)
    // and again on the first call after a change.
    bool IsOpaque() const;

private:
    std::string key_;
    SurfacePtr surface_;
    uint64_t version_ = 0;
    mutable uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
};

}  // namespace engine
