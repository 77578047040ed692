#include "engine/render/TexturePrefetch.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <system_error>

#include "engine/core/ParallelFor.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PackedPicture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int BandRows = 270;
// A packed picture splits its decoding, and a backdrop its scaled copy, over this many threads at most (small
// ones use fewer).
constexpr int DecodeThreads = 4;

// A large opaque RGB picture (a backdrop) in RGBA, converted in bands of rows on several threads: the same
// conversion ToRgba makes, in a quarter of the time. Anything else is left to the texture's own conversion.
SurfacePtr InBands(SurfacePtr picture) {
    SDL_Surface* in = picture.get();
    if (in->format->format != SDL_PIXELFORMAT_RGB24 || SDL_HasColorKey(in) || in->h < 2 * BandRows) return picture;
    SurfacePtr out = CreateRgbaSurfaceForWriting(in->w, in->h);
    std::atomic<bool> failed{false};
    int bands = (in->h + BandRows - 1) / BandRows;
    ParallelFor(static_cast<size_t>(bands), bands, [&](size_t b) {
        int y = static_cast<int>(b) * BandRows;
        int rows = std::min(BandRows, in->h - y);
        if (SDL_ConvertPixels(in->w, rows, in->format->format, static_cast<uint8_t*>(in->pixels) + y * in->pitch,
                              in->pitch, SDL_PIXELFORMAT_RGBA32, static_cast<uint8_t*>(out->pixels) + y * out->pitch,
                              out->pitch) != 0)
            failed = true;
        SDL_TLSCleanup();
    });
    return failed ? std::move(picture) : std::move(out);
}

}  // namespace

TexturePrefetch::TexturePrefetch(std::filesystem::path contentRoot, const std::vector<std::string>& keys,
                                 std::optional<SDL_Point> screenSize)
    : root_(std::move(contentRoot)), screenSize_(screenSize), textures_(keys.size()), copies_(keys.size()) {
    // The largest picture (the backdrop) takes longest, so it has a worker of its own, started first; the
    // others share a second one. Every thread started slows what the caller does meanwhile (starting SDL).
    std::vector<std::pair<uintmax_t, size_t>> bySize;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::error_code ec;
        auto png = root_ / (keys[i] + ".png");
        uintmax_t size = std::filesystem::file_size(PackedPicture::CopyOf(png), ec);
        if (ec) size = std::filesystem::file_size(png, ec);
        bySize.emplace_back(ec ? 0 : size, i);
    }
    std::sort(bySize.begin(), bySize.end(), std::greater<>());
    std::vector<std::pair<size_t, std::string>> largest, rest;
    for (auto [size, i] : bySize) (largest.empty() ? largest : rest).emplace_back(i, keys[i]);
    for (auto* share : {&largest, &rest}) {
        if (share->empty()) continue;
        workers_.emplace_back([this, pictures = std::move(*share)] {
            for (const auto& [i, key] : pictures) Prefetch(i, key);
            // SDL keeps an error text per thread, which it frees only when asked.
            SDL_TLSCleanup();
        });
    }
}

void TexturePrefetch::Prefetch(size_t slot, const std::string& key) {
    try {
        std::optional<bool> opaque;
        SurfacePtr loaded = TextureCache::LoadPixels(root_ / (key + ".png"), DecodeThreads, &opaque);
        textures_[slot] = std::make_shared<Texture>(key, InBands(std::move(loaded)), opaque);
    } catch (const std::exception&) {
        // Left for the cache to load and report.
        return;
    }
    const Texture& texture = *textures_[slot];
    if (screenSize_ && texture.Width() == static_cast<int>(Letterbox::Reference.x) &&
        texture.Height() == static_cast<int>(Letterbox::Reference.y) && texture.IsOpaque()) {
        try {
            copies_[slot] = ScaledCopy::Make(texture.Surface(), screenSize_->x, screenSize_->y, ScaledCopy::Layout::Plain,
                                             DecodeThreads);
        } catch (const std::exception&) {
            // The back end makes its own when it draws the picture.
        }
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

void TexturePrefetch::HandTo(TextureCache& cache, RenderBackend* backend) {
    Join();
    if (cache.ContentRoot() != root_) return;
    for (size_t i = 0; i < textures_.size(); ++i) {
        auto& texture = textures_[i];
        if (!texture || cache.IsLoaded(texture->Key())) continue;
        cache.Add(texture);
        if (backend && copies_[i]) backend->OfferScaledCopy(*texture, std::move(*copies_[i]));
    }
    copies_.clear();
}

void TexturePrefetch::Join() {
    for (auto& w : workers_) {
        if (w.joinable()) w.join();
    }
}

}  // namespace engine
