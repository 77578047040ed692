#include "engine/render/TexturePrefetch.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int BandRows = 270;

// A large opaque RGB picture (a backdrop) in RGBA, converted in bands of rows on several threads: the same
// conversion ToRgba makes, in a quarter of the time. Anything else is left to the texture's own conversion.
SurfacePtr InBands(SurfacePtr picture) {
    SDL_Surface* in = picture.get();
    if (in->format->format != SDL_PIXELFORMAT_RGB24 || SDL_HasColorKey(in) || in->h < 2 * BandRows) return picture;
    SurfacePtr out = CreateRgbaSurface(in->w, in->h);
    std::vector<std::thread> bands;
    std::atomic<bool> failed{false};
    for (int y = 0; y < in->h; y += BandRows) {
        bands.emplace_back([&, y] {
            int rows = std::min(BandRows, in->h - y);
            if (SDL_ConvertPixels(in->w, rows, in->format->format, static_cast<uint8_t*>(in->pixels) + y * in->pitch,
                                  in->pitch, SDL_PIXELFORMAT_RGBA32,
                                  static_cast<uint8_t*>(out->pixels) + y * out->pitch, out->pitch) != 0)
                failed = true;
            SDL_TLSCleanup();
        });
    }
    for (auto& b : bands) b.join();
    return failed ? std::move(picture) : std::move(out);
}

}  // namespace

TexturePrefetch::TexturePrefetch(std::filesystem::path contentRoot, const std::vector<std::string>& keys)
    : root_(std::move(contentRoot)), textures_(keys.size()) {
    // SDL_image sets up its PNG reader on first use without a lock: do it here, before any worker runs.
    IMG_Init(IMG_INIT_PNG);
    workers_.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        workers_.emplace_back([this, i, key = keys[i]] {
            auto path = root_ / (key + ".png");
            SurfacePtr loaded(IMG_Load(path.c_str()));
            try {
                if (loaded) textures_[i] = std::make_shared<Texture>(key, InBands(std::move(loaded)));
            } catch (const std::exception&) {
                // Left for the cache to load and report.
            }
            // SDL keeps an error text per thread, which it frees only when asked.
            SDL_TLSCleanup();
        });
    }
}

TexturePrefetch::~TexturePrefetch() { Join(); }

std::vector<std::string> TexturePrefetch::KeysUnder(const std::filesystem::path& contentRoot,
                                                    const std::string& folder) {
    std::vector<std::string> keys;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(contentRoot / folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".png" || !it->is_regular_file(ec)) continue;
        auto key = it->path().lexically_relative(contentRoot);
        key.replace_extension();
        keys.push_back(key.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TexturePrefetch::HandTo(TextureCache& cache) {
    Join();
    if (cache.ContentRoot() != root_) return;
    for (auto& texture : textures_) {
        if (texture && !cache.IsLoaded(texture->Key())) cache.Add(texture);
    }
}

void TexturePrefetch::Join() {
    for (auto& w : workers_) {
        if (w.joinable()) w.join();
    }
}

}  // namespace engine
