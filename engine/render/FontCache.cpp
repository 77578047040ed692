/*
 * Starts SDL_ttf on construction and opens fonts on demand. The cache owns the fonts Get returns:
 * they stay valid until it is destroyed, and callers must not close them.
 */
#include "engine/render/FontCache.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/SdlTtfLibrary.h"

namespace engine {

FontCache::FontCache(Runtime&) {
    if (SdlTtf().TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit.
    for (auto& [size, font] : fonts_) SdlTtf().TTF_CloseFont(font);
    SdlTtf().TTF_Quit();
}

FontCache& FontCache::Current() { return Runtime::Current().Service<FontCache>(); }

TTF_Font* FontCache::Get(int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = SdlTtf().TTF_OpenFont(path_.c_str(), pixelSize);
    // A failed open stores nothing, so a later call tries again.
    if (!font) throw std::runtime_error("Cannot open font " + path_ + ": " + TTF_GetError());
    fonts_.emplace(pixelSize, font);
    return font;
}

}  // namespace engine
