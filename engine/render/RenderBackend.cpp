#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/render/BlendFill.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopy.h"
#include "engine/render/SdlImageLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleBlit.h"
#include "engine/render/UniformBlend.h"

namespace engine {
namespace {

// A large picture (a backdrop) is scaled on this many threads; small ones use fewer.
constexpr int CopyThreads = 4;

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

RenderBackend::RenderBackend(SDL_Renderer* renderer, SDL_Window* window, SurfacePtr target, Uint32 plainFormat)
    : renderer_(renderer),
      window_(window),
      target_(std::move(target)),
      plainFormat_(ScaledCopy::ServesPlainly(plainFormat) ? plainFormat : 0) {}

std::unique_ptr<RenderBackend> RenderBackend::CreateSoftware(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) Fail("Cannot create the drawing surface");
    SurfacePtr target(s);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
    if (!r) Fail("Cannot create the software renderer");
    return std::unique_ptr<RenderBackend>(new RenderBackend(r, nullptr, std::move(target), SDL_PIXELFORMAT_ARGB8888));
}

std::unique_ptr<RenderBackend> RenderBackend::CreateSoftwareForWindow(SDL_Window* window) {
    // Left to itself SDL shows a window's surface through an accelerated renderer of its own, which on a
    // software OpenGL costs more than the drawing; the surface goes to the display as it is instead.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) Fail("Cannot create a software renderer for the window");
    return ForWindow(r, window);
}

bool RenderBackend::PresentsWithVsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

bool RenderBackend::IsSoftware() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<RenderBackend> RenderBackend::CreateForWindow(SDL_Window* window, bool vsync) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!r) Fail("Cannot create a renderer for the window");
    return ForWindow(r, window);
}

std::unique_ptr<RenderBackend> RenderBackend::ForWindow(SDL_Renderer* r, SDL_Window* window) {
    SDL_RendererInfo info{};
    Uint32 plain = 0;
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // A software renderer draws into the window's surface, which it has made by now.
        if (SDL_Surface* surface = SDL_GetWindowSurface(window)) plain = surface->format->format;
    }
    return std::unique_ptr<RenderBackend>(new RenderBackend(r, window, nullptr, plain));
}

RenderBackend::~RenderBackend() {
    for (auto& [key, e] : uploads_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    if (blurTexture_) SDL_DestroyTexture(blurTexture_);
    SDL_DestroyRenderer(renderer_);
}

Vector2 RenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

RenderBackend::Entry& RenderBackend::EntryFor(const Texture& texture) {
    auto it = uploads_.find(&texture);
    if (it != uploads_.end() && it->second.owner.lock().get() != &texture) {
        // A texture that died left its address to this one.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
        it = uploads_.end();
    }
    if (it == uploads_.end()) it = uploads_.emplace(&texture, Entry{.owner = texture.weak_from_this()}).first;
    return it->second;
}

SDL_Texture* RenderBackend::Upload(const Texture& texture, Entry& entry) {
    if (!entry.texture) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.Width(), texture.Height());
        if (!t) Fail("Cannot upload texture '" + texture.Key() + "'");
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_UpdateTexture(t, nullptr, texture.Surface()->pixels, texture.Surface()->pitch);
        entry.texture = t;
        entry.version = texture.Version();
    } else if (entry.version != texture.Version()) {
        SDL_UpdateTexture(entry.texture, nullptr, texture.Surface()->pixels, texture.Surface()->pitch);
        entry.version = texture.Version();
    }
    return entry.texture;
}

SDL_Surface* RenderBackend::UploadCopy(const Texture& texture, Entry& entry, const SDL_Rect& rect,
                                       ScaledCopy::Layout layout) {
    if (!entry.copy || entry.copyVersion != texture.Version() || entry.copy->Width() != rect.w ||
        entry.copy->Height() != rect.h || entry.copy->GetLayout() != layout) {
        entry.copyView.reset();
        entry.copy.reset();
        entry.copy = ScaledCopy::Make(texture.Surface(), rect.w, rect.h, layout, CopyThreads);
        entry.copyVersion = texture.Version();
    }
    if (!entry.copyView) entry.copyView = entry.copy->View(plainFormat_);
    return entry.copyView.get();
}

void RenderBackend::OfferScaledCopy(const Texture& texture, ScaledCopy copy) {
    if (!plainFormat_ || !copiesOn_) return;
    Entry& entry = EntryFor(texture);
    entry.copyView.reset();
    entry.copy = std::move(copy);
    entry.copyVersion = texture.Version();
}

SDL_Surface* RenderBackend::CopyOutput() const {
    // A software renderer draws into the window's surface (made again after a resize, which this call
    // does first if need be), or into the surface it was made for.
    SDL_Surface* out = target_ ? target_.get() : SDL_GetWindowSurface(window_);
    return out && out->format->format == plainFormat_ ? out : nullptr;
}

// SDL's software renderer draws two triangles that make an upright rectangle of one colour (with the whole
// picture, unmirrored, when textured) as one rectangle: a scaled copy of the picture, or a blended fill, of
// the rectangle found here (its corner and size truncated to whole pixels). Those are the draws the back end
// can make itself with the same pixels; a rectangle its pass clips is left to the renderer.
std::optional<RenderBackend::QuadDraw> RenderBackend::UprightQuad(const DrawList& list, int firstIndex, bool textured,
                                                                  const SDL_Rect& clip) const {
    const auto& verts = list.Vertices();
    const int* idx = list.Indices().data() + firstIndex;
    const SDL_Vertex& first = verts[static_cast<size_t>(idx[0])];
    float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& v = verts[static_cast<size_t>(idx[i])];
        if (v.color.r != first.color.r || v.color.g != first.color.g || v.color.b != first.color.b ||
            v.color.a != first.color.a)
            return std::nullopt;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& v = verts[static_cast<size_t>(idx[i])];
        bool left = v.position.x == x0, top = v.position.y == y0;
        if ((!left && v.position.x != x1) || (!top && v.position.y != y1)) return std::nullopt;
        if (textured && (v.tex_coord.x != (left ? 0.0f : 1.0f) || v.tex_coord.y != (top ? 0.0f : 1.0f)))
            return std::nullopt;
    }
    // Both triangles must cover the rectangle between them: two corners shared, the other two opposite.
    if (idx[0] == idx[3] && idx[2] == idx[4]) {
        // The usual order of AddQuad (0 1 2, 0 2 3) over four distinct corners.
        if (idx[0] == idx[1] || idx[1] == idx[2] || idx[5] == idx[0] || idx[5] == idx[2] || idx[5] == idx[1])
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    if (r.w < 1 || r.h < 1) return std::nullopt;
    bool inside = r.x >= clip.x && r.y >= clip.y && r.x + r.w <= clip.x + clip.w && r.y + r.h <= clip.y + clip.h;
    return QuadDraw{r, first.color, inside};
}

void RenderBackend::DropReleased() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

bool RenderBackend::OpensWithABackdrop(const DrawList& list, const DrawList::Pass& pass, const SDL_Rect& clip) const {
    if (pass.batchCount == 0 || !plainFormat_ || !copiesOn_ || !CopyOutput()) return false;
    const auto& batch = list.Batches()[pass.firstBatch];
    if (batch.blur >= 0 || !batch.texture || batch.indexCount < 6 || !batch.texture->IsOpaque()) return false;
    auto quad = UprightQuad(list, batch.firstIndex, true, clip);
    const SDL_Color& c = quad ? quad->color : SDL_Color{};
    return quad && quad->insideClip && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 &&
           SDL_RectEquals(&quad->rect, &clip);
}

void RenderBackend::Draw(const DrawList& list, Color bars) {
    // A fill that a later one covers whole is left out: a pass that clears the whole output leaves nothing of
    // the bars, and an opaque backdrop over a pass's whole clip leaves nothing of its clear.
    Vector2 size = OutputSize();
    SDL_Rect output{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}, covered;
    const auto& passes = list.Passes();
    bool barsHidden = false;
    if (!passes.empty() && passes.front().clear) {
        SDL_Rect first = ToPixels(passes.front().clip);
        barsHidden = SDL_IntersectRect(&first, &output, &covered) && SDL_RectEquals(&covered, &output);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!barsHidden) {
        SDL_Color b = DrawList::ToSdl(bars);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, b.a);
        SDL_RenderClear(renderer_);
    }
    for (const auto& pass : passes) {
        SDL_Rect clip = ToPixels(pass.clip);
        SDL_RenderSetClipRect(renderer_, &clip);
        if (pass.clear && !OpensWithABackdrop(list, pass, clip)) {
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
            DrawTriangles(list, batch, clip);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropReleased();
}

// A batch's quads that can be drawn straight into the output are, each in its turn, and the triangles between
// them go to the renderer in runs: the order of drawing, and so the picture, stays that of the list.
void RenderBackend::DrawTriangles(const DrawList& list, const DrawList::Batch& batch, const SDL_Rect& clip) {
    const auto& verts = list.Vertices();
    const int* idx = list.Indices().data();
    SDL_Texture* uploaded = nullptr;
    int pending = batch.firstIndex;
    auto drawPending = [&](int upTo) {
        if (upTo <= pending) return;
        if (batch.texture && !uploaded) uploaded = Upload(*batch.texture, EntryFor(*batch.texture));
        SDL_RenderGeometry(renderer_, uploaded, verts.data(), static_cast<int>(verts.size()), idx + pending, upTo - pending);
        pending = upTo;
    };
    int end = batch.firstIndex + batch.indexCount;
    SDL_Surface* out = plainFormat_ && copiesOn_ ? CopyOutput() : nullptr;
    if (out) {
        for (int q = batch.firstIndex; q + 6 <= end; q += 6) {
            auto quad = UprightQuad(list, q, batch.texture != nullptr, clip);
            if (!quad) {
                if (batch.texture && TurnedQuad(list, q)) {
                    drawPending(q);
                    SDL_RenderFlush(renderer_);
                    const SDL_Vertex& v = verts[static_cast<size_t>(idx[q])];
                    for (int t = 0; t < 2; ++t) {
                        const SDL_Vertex corners[3] = {verts[static_cast<size_t>(idx[q + 3 * t])],
                                                       verts[static_cast<size_t>(idx[q + 3 * t + 1])],
                                                       verts[static_cast<size_t>(idx[q + 3 * t + 2])]};
                        BlitTriangle(batch.texture->Surface(), corners, v.color, out, clip);
                    }
                    pending = q + 6;
                }
                continue;
            }
            drawPending(q);
            // Straight into the output, after what is queued before it.
            SDL_RenderFlush(renderer_);
            SDL_SetClipRect(out, &clip);
            if (DrawQuadDirectly(batch, *quad, out, clip)) {
                pending = q + 6;
            }
        }
    }
    drawPending(end);
}

// Two triangles of one colour over four corners of which no two share a row or a column: SDL's software
// renderer draws such a quad (a turned sprite) as its two triangles, which TriangleBlit draws alike.
bool RenderBackend::TurnedQuad(const DrawList& list, int firstIndex) const {
    const auto& verts = list.Vertices();
    const int* idx = list.Indices().data() + firstIndex;
    if (idx[0] != idx[3] || idx[2] != idx[4]) return false;
    const int corner[4] = {idx[0], idx[1], idx[2], idx[5]};
    const SDL_Vertex& first = verts[static_cast<size_t>(corner[0])];
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& a = verts[static_cast<size_t>(corner[i])];
        if (a.color.r != first.color.r || a.color.g != first.color.g || a.color.b != first.color.b ||
            a.color.a != first.color.a)
            return false;
        if (a.tex_coord.x < 0.0f || a.tex_coord.x > 1.0f || a.tex_coord.y < 0.0f || a.tex_coord.y > 1.0f) return false;
        for (int j = i + 1; j < 4; ++j) {
            const SDL_Vertex& b = verts[static_cast<size_t>(corner[j])];
            if (corner[i] == corner[j] || a.position.x == b.position.x || a.position.y == b.position.y) return false;
        }
    }
    return true;
}

bool RenderBackend::DrawQuadDirectly(const DrawList::Batch& batch, const QuadDraw& quad, SDL_Surface* out,
                                     const SDL_Rect& clip) {
    const SDL_Color& c = quad.color;
    if (!batch.texture) {
        // A fill is cut to the clip, whatever its size.
        SDL_Rect area;
        if (SDL_IntersectRect(&quad.rect, &clip, &area)) BlendFill(out, area, c);
        return true;
    }
    const Texture& texture = *batch.texture;
    Entry& entry = EntryFor(texture);
    bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    bool ownSize = quad.rect.w == texture.Width() && quad.rect.h == texture.Height();
    bool beyondOutput = quad.rect.x < 0 || quad.rect.y < 0 || quad.rect.x + quad.rect.w > out->w ||
                        quad.rect.y + quad.rect.h > out->h;
    // Nothing of it is seen (a curtain opened past the screen's edge).
    if (!SDL_HasIntersection(&quad.rect, &clip)) return true;
    if (entry.uniformVersion != texture.Version() + 1) {
        entry.uniform = UniformBlend::UniformPixel(texture.Surface());
        entry.uniformVersion = texture.Version() + 1;
    }
    bool blended = quad.insideClip ? tinted || !texture.IsOpaque() : beyondOutput;
    if (entry.uniform && blended) {
        // A picture of one colour (a dimming backdrop) scales to that colour at any size and blends the same
        // everywhere: no copy of it is made.
        if (!entry.uniformView) {
            entry.uniformView.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
            if (!entry.uniformView) Fail("Cannot draw texture '" + texture.Key() + "'");
            SDL_SetSurfaceBlendMode(entry.uniformView.get(), SDL_BLENDMODE_BLEND);
        }
        SDL_SetSurfaceColorMod(entry.uniformView.get(), c.r, c.g, c.b);
        SDL_SetSurfaceAlphaMod(entry.uniformView.get(), c.a);
        SDL_Rect area;
        if (SDL_IntersectRect(&quad.rect, &clip, &area)) uniform_.Blend(entry.uniformView.get(), *entry.uniform, out, area);
        return true;
    }
    SDL_Surface* source = nullptr;
    if (!quad.insideClip) {
        // A picture reaching past the output is scaled whole into a see-through copy and that is blended,
        // cut to the clip; one the clip alone cuts is scaled in part, which is left to the renderer.
        if (!beyondOutput) return false;
        source = UploadCopy(texture, entry, quad.rect, ScaledCopy::Layout::Rgba);
    } else if (!tinted && (texture.IsOpaque() || !ownSize)) {
        source = UploadCopy(texture, entry, quad.rect,
                            texture.IsOpaque() ? ScaledCopy::Layout::Plain : ScaledCopy::Layout::Rgba);
    } else if (ownSize) {
        // A see-through picture at its own size is blended by the renderer as it is, with no scaling to save.
        if (!tinted) return false;
        // The renderer blends the picture's own pixels with the tint.
        if (!entry.ownView) {
            SDL_Surface* s = texture.Surface();
            entry.ownView.reset(SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_RGBA32));
            if (!entry.ownView) Fail("Cannot draw texture '" + texture.Key() + "'");
            SDL_SetSurfaceBlendMode(entry.ownView.get(), SDL_BLENDMODE_BLEND);
        }
        source = entry.ownView.get();
    } else {
        // The renderer scales the picture into a see-through copy at the drawn size, then blends that with
        // the tint: the copy is kept.
        source = UploadCopy(texture, entry, quad.rect, ScaledCopy::Layout::Rgba);
    }
    SDL_SetSurfaceColorMod(source, c.r, c.g, c.b);
    SDL_SetSurfaceAlphaMod(source, c.a);
    SDL_Rect at = quad.rect;
    if (SDL_BlitSurface(source, nullptr, out, &at) != 0) Fail("Cannot draw texture '" + texture.Key() + "'");
    return true;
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
    if (SdlImage().IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace engine
