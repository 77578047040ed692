/*
 * Holds a picture's RGBA32 pixels and remembers whether they are all opaque. Both factories end in
 * the constructor, which settles the pixel format before the opacity. IsOpaque stores its answer
 * with the version it was found for, so a raised version makes it scan again.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(std::string key, SurfacePtr rgbaPixels, std::optional<bool> opaque)
    : key_(std::move(key)), surface_(std::move(rgbaPixels)) {
    if (!surface_) throw std::invalid_argument("Texture '" + key_ + "' has no pixels");
    if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface_ = ToRgba(surface_.get());
        opaque.reset();
    }
    if (opaque) {
        opaque_ = *opaque;
        opaqueVersion_ = version_;
    } else {
        // A stored version unlike the current one marks the answer as stale. With both left at 0,
        // the call below would return the initial false without scanning.
        opaqueVersion_ = version_ + 1;
        IsOpaque();
    }
}

bool Texture::IsOpaque() const {
    if (opaqueVersion_ == version_) return opaque_;
    opaque_ = true;
    // Most pictures have a transparent pixel early on, so the scan rarely reads all of them.
    for (int y = 0; y < surface_->h && opaque_; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
        uint8_t all = 255;
        // Alpha is the fourth byte of each pixel, and the AND stays 255 only while every alpha is
        // 255.
        for (int x = 0; x < surface_->w; ++x) all &= row[4 * x + 3];
        opaque_ = all == 255;
    }
    opaqueVersion_ = version_;
    return opaque_;
}

std::shared_ptr<Texture> Texture::Create(std::string key, int width, int height) {
    SurfacePtr s = CreateRgbaSurface(width, height);
    SDL_FillRect(s.get(), nullptr, 0);
    return std::make_shared<Texture>(std::move(key), std::move(s));
}

std::shared_ptr<Texture> Texture::FromSurface(std::string key, SDL_Surface* surface) {
    return std::make_shared<Texture>(std::move(key), ToRgba(surface));
}

}  // namespace engine
