#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(std::string key, SurfacePtr rgbaPixels) : key_(std::move(key)), surface_(std::move(rgbaPixels)) {
    if (!surface_) throw std::invalid_argument("Texture '" + key_ + "' has no pixels");
    if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) surface_ = ToRgba(surface_.get());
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
