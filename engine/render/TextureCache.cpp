/*
 * Loads pictures and shares them by key. Acquire returns the texture still alive under the key, or
 * has LoadPixels read the file, wraps the pixels in a new Texture and records it. The map holds
 * weak pointers, so an entry does not keep its texture alive, and an expired one counts as not
 * loaded.
 */
#include "engine/render/TextureCache.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/render/PackedPicture.h"
#include "engine/render/SdlImageLibrary.h"
#include "BuildPaths.h"

namespace engine {

TextureCache::TextureCache(Runtime&) : root_(BERRYLAND_CONTENT_DIR) {}

TextureCache& TextureCache::Current() { return Runtime::Current().Service<TextureCache>(); }

std::shared_ptr<Texture> TextureCache::Acquire(const std::string& key) { return Acquire(key, PathOf(key)); }

std::shared_ptr<Texture> TextureCache::Acquire(const std::string& key, const std::filesystem::path& path) {
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // lock() checks and takes a share in one step, so the texture cannot expire between the
        // test and the return.
        if (auto live = it->second.lock()) return live;
    }
    SurfacePtr loaded;
    std::optional<bool> opaque;
    try {
        loaded = LoadPixels(path, 1, &opaque);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Cannot load texture '" + key + "' from " + path.string() + ": " + e.what());
    }
    auto texture = std::make_shared<Texture>(key, std::move(loaded), opaque);
    // Released keys leave empty entries behind; drop them before the map outgrows what is live.
    if (textures_.size() >= 64 && textures_.size() >= 2 * LoadedCount()) std::erase_if(textures_, [](auto& e) {
            return e.second.expired();
        });
    // This also replaces an expired entry left under the same key.
    textures_[key] = texture;
    return texture;
}

SurfacePtr TextureCache::LoadPixels(const std::filesystem::path& file, int threads, std::optional<bool>* opaque) {
    std::error_code ec;
    auto packed = PackedPicture::CopyOf(file);
    // With ec passed, a packed copy that is missing or cannot be examined gives false instead of
    // an exception, and the picture itself is read.
    if (file.extension() != ".packed" && std::filesystem::is_regular_file(packed, ec)) {
        bool allOpaque = false;
        SurfacePtr pixels = PackedPicture::Load(packed, threads, &allOpaque);
        if (opaque) *opaque = allOpaque;
        return pixels;
    }
    // Nothing is written to `opaque` on this path, so Acquire passes on an empty value and the
    // Texture constructor scans the pixels.
    SurfacePtr loaded(SdlImage().IMG_Load(file.c_str()));
    if (!loaded) throw std::runtime_error(SDL_GetError());
    return loaded;
}

void TextureCache::Add(const std::shared_ptr<Texture>& texture) { textures_[texture->Key()] = texture; }

bool TextureCache::IsLoaded(const std::string& key) const {
    auto it = textures_.find(key);
    return it != textures_.end() && !it->second.expired();
}

size_t TextureCache::LoadedCount() const {
    size_t n = 0;
    for (auto& [key, weak] : textures_) n += weak.expired() ? 0 : 1;
    return n;
}

}  // namespace engine
