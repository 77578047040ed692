#include "engine/render/RenderBackend.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Rect ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The blur treats all four channels alike, so it works in the format both renderers keep their output in.
constexpr Uint32 BlurFormat = SDL_PIXELFORMAT_ARGB8888;

// Every pixel the rectangle touches.
SDL_Rect CoveringPixels(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RenderBackend::RenderBackend(SDL_Renderer* renderer, SurfacePtr target)
    : renderer_(renderer), target_(std::move(target)) {}

std::unique_ptr<RenderBackend> RenderBackend::CreateSoftware(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) Fail("Cannot create the drawing surface");
    SurfacePtr target(s);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
    if (!r) Fail("Cannot create the software renderer");
    return std::unique_ptr<RenderBackend>(new RenderBackend(r, std::move(target)));
}

std::unique_ptr<RenderBackend> RenderBackend::CreateForWindow(SDL_Window* window, bool vsync) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!r) Fail("Cannot create a renderer for the window");
    return std::unique_ptr<RenderBackend>(new RenderBackend(r, nullptr));
}

RenderBackend::~RenderBackend() {
    for (auto& [key, e] : uploads_) SDL_DestroyTexture(e.texture);
    if (blurTexture_) SDL_DestroyTexture(blurTexture_);
    SDL_DestroyRenderer(renderer_);
}

Vector2 RenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* RenderBackend::Upload(const Texture& texture) {
    auto it = uploads_.find(&texture);
    if (it != uploads_.end() && it->second.owner.lock().get() != &texture) {
        // A texture that died left its address to this one.
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
        it = uploads_.end();
    }
    if (it == uploads_.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.Width(), texture.Height());
        if (!t) Fail("Cannot upload texture '" + texture.Key() + "'");
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_UpdateTexture(t, nullptr, texture.Surface()->pixels, texture.Surface()->pitch);
        it = uploads_.emplace(&texture, Entry{texture.weak_from_this(), t, texture.Version()}).first;
    } else if (it->second.version != texture.Version()) {
        SDL_UpdateTexture(it->second.texture, nullptr, texture.Surface()->pixels, texture.Surface()->pitch);
        it->second.version = texture.Version();
    }
    return it->second.texture;
}

void RenderBackend::DropReleased() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

void RenderBackend::Draw(const DrawList& list, Color bars) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color b = DrawList::ToSdl(bars);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, b.a);
    SDL_RenderClear(renderer_);
    const auto& verts = list.Vertices();
    const auto& idx = list.Indices();
    for (const auto& pass : list.Passes()) {
        SDL_Rect clip = ToPixels(pass.clip);
        SDL_RenderSetClipRect(renderer_, &clip);
        if (pass.clear) {
            SDL_Color c = DrawList::ToSdl(*pass.clear);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &clip);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (size_t i = pass.firstBatch; i < pass.firstBatch + pass.batchCount; ++i) {
            const auto& batch = list.Batches()[i];
            if (batch.blur >= 0) {
                DrawBlur(list.Blurs()[static_cast<size_t>(batch.blur)], clip);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                continue;
            }
            SDL_Texture* t = batch.texture ? Upload(*batch.texture) : nullptr;
            SDL_RenderGeometry(renderer_, t, verts.data(), static_cast<int>(verts.size()), idx.data() + batch.firstIndex,
                               batch.indexCount);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropReleased();
}

void RenderBackend::DrawBlur(const DrawList::Blur& blur, const SDL_Rect& clip) {
    if (blur.radius < 0.5f) return;
    Vector2 size = OutputSize();
    SDL_Rect output{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_Rect wanted = CoveringPixels(blur.rect), area, visible;
    if (!SDL_IntersectRect(&wanted, &clip, &area) || !SDL_IntersectRect(&area, &output, &visible)) return;
    captured_.resize(static_cast<size_t>(visible.w) * visible.h * 4);
    if (SDL_RenderReadPixels(renderer_, &visible, BlurFormat, captured_.data(), visible.w * 4) != 0) {
        Fail("Cannot read the pixels to blur");
    }
    blur_.Run(captured_.data(), visible.w, visible.h, visible.w * 4, blur.radius);
    SDL_Texture* t = BlurTexture(blur_.Width(), blur_.Height());
    SDL_UpdateTexture(t, nullptr, blur_.Pixels().data(), blur_.Width() * 4);
    SDL_RenderCopy(renderer_, t, nullptr, &visible);
}

// One texture of the exact size, so linear filtering at its edges never reads past the picture.
SDL_Texture* RenderBackend::BlurTexture(int width, int height) {
    if (blurTexture_ && blurWidth_ == width && blurHeight_ == height) return blurTexture_;
    if (blurTexture_) SDL_DestroyTexture(blurTexture_);
    blurTexture_ = SDL_CreateTexture(renderer_, BlurFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!blurTexture_) Fail("Cannot create the blur texture");
    blurWidth_ = width;
    blurHeight_ = height;
    // The blurred pixels replace what was drawn, alpha included.
    SDL_SetTextureBlendMode(blurTexture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(blurTexture_, SDL_ScaleModeLinear);
    return blurTexture_;
}

void RenderBackend::Present() { SDL_RenderPresent(renderer_); }

SurfacePtr RenderBackend::ReadPixels() const {
    Vector2 size = OutputSize();
    SurfacePtr out = CreateRgbaSurface(static_cast<int>(size.x), static_cast<int>(size.y));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        Fail("Cannot read the drawn pixels");
    }
    return out;
}

void RenderBackend::SavePng(const std::string& path) const {
    SurfacePtr pixels = ReadPixels();
    if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace engine
