#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/BoxBlur.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopy.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/UniformBlend.h"

namespace engine {

class Texture;

// Carries out a DrawList with an SDL renderer: either a window's, or SDL's software renderer drawing into a
// surface of its own (no display needed, so tests and headless runs draw the same pictures). Textures are
// uploaded on first use and again when their pixels change; an upload is freed once its texture is gone.
// A blur step reads back the pixels drawn so far in its rectangle (within the pass's clip), blurs them on
// the CPU at a reduced size (BoxBlur) and stretches the result back over the rectangle, so both kinds of
// renderer show the same picture. On a software renderer every quad that SDL would draw as one rectangle
// goes straight into the output, each in its place among the renderer's draws, with the renderer's pixels
// to the bit: a picture from a ScaledCopy made at the size drawn (copied when it is opaque and untinted,
// blended with its tint and alpha otherwise; an untinted see-through one at its own size is left to the
// renderer, as is one that only a pass's clip cuts), a picture of one colour by table (UniformBlend), and a
// plain colour by BlendFill. Turned quads and other triangles are drawn by the renderer.
class RenderBackend {
public:
    static std::unique_ptr<RenderBackend> CreateSoftware(int width, int height);
    // SDL's choice of renderer for the window (accelerated where it can be).
    static std::unique_ptr<RenderBackend> CreateForWindow(SDL_Window* window, bool vsync = true);
    // SDL's software renderer drawing into the window's own surface.
    static std::unique_ptr<RenderBackend> CreateSoftwareForWindow(SDL_Window* window);
    // Whether presents wait for the display's vertical blank.
    bool PresentsWithVsync() const;
    bool IsSoftware() const;
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    Vector2 OutputSize() const;
    // Fills the output with `bars` (the letterbox), then draws every pass of the list.
    void Draw(const DrawList& list, Color bars = Color::Black());
    void Present();
    // The output's pixels as RGBA32; throws std::runtime_error when they cannot be read.
    SurfacePtr ReadPixels() const;
    void SavePng(const std::string& path) const;

    // Scaled copies are on wherever they pay; off, every texture goes through the renderer (the picture they
    // must match).
    void UseScaledCopies(bool on) { copiesOn_ = on; }
    // Offers a copy of the texture made ahead (on a worker thread while the app starts) at the size it is
    // expected to be drawn at, to be drawn from while that stays the size drawn and the texture does not
    // change. Dropped at once where copies are not drawn.
    void OfferScaledCopy(const Texture& texture, ScaledCopy copy);

    SDL_Renderer* Sdl() const { return renderer_; }
    size_t UploadCount() const { return uploads_.size(); }

private:
    RenderBackend(SDL_Renderer* renderer, SDL_Window* window, SurfacePtr target, Uint32 plainFormat);
    static std::unique_ptr<RenderBackend> ForWindow(SDL_Renderer* renderer, SDL_Window* window);
    struct Entry;
    Entry& EntryFor(const Texture& texture);
    SDL_Texture* Upload(const Texture& texture, Entry& entry);
    SDL_Surface* UploadCopy(const Texture& texture, Entry& entry, const SDL_Rect& rect, ScaledCopy::Layout layout);
    // The surface the renderer draws into, when copies can be drawn into it.
    SDL_Surface* CopyOutput() const;
    struct QuadDraw {
        SDL_Rect rect;
        SDL_Color color;
        bool insideClip;
    };
    std::optional<QuadDraw> UprightQuad(const DrawList& list, int firstIndex, bool textured, const SDL_Rect& clip) const;
    // Draws the quad straight into `out` when that gives the renderer's pixels; false when it must be left to
    // the renderer.
    bool DrawQuadDirectly(const DrawList::Batch& batch, const QuadDraw& quad, SDL_Surface* out, const SDL_Rect& clip);
    void DrawTriangles(const DrawList& list, const DrawList::Batch& batch, const SDL_Rect& clip);
    bool TurnedQuad(const DrawList& list, int firstIndex) const;
    // Whether the pass's first draw is an opaque picture copied over its whole clip.
    bool OpensWithABackdrop(const DrawList& list, const DrawList::Pass& pass, const SDL_Rect& clip) const;
    void DropReleased();
    void DrawBlur(const DrawList::Blur& blur, const SDL_Rect& clip);
    SDL_Texture* BlurTexture(int width, int height);

    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;  // RGBA, blended
        uint64_t version = 0;
        std::optional<ScaledCopy> copy{};  // at the size drawn
        SurfacePtr copyView{};             // over `copy`
        uint64_t copyVersion = 0;
        SurfacePtr ownView{};              // over the texture's own pixels, for a tinted draw at its own size
        uint64_t uniformVersion = 0;            // the texture's version + 1 when `uniform` was found
        std::optional<uint32_t> uniform{};      // the one pixel value of the whole texture, if it has one
        SurfacePtr uniformView{};               // one pixel, drawn through with the tint
    };
    SDL_Renderer* renderer_;
    SDL_Window* window_;  // none for a renderer of its own surface
    SurfacePtr target_;
    // The output's format when copies pay (a software renderer writing ARGB8888 or RGB888), else 0.
    Uint32 plainFormat_ = 0;
    bool copiesOn_ = true;
    std::unordered_map<const Texture*, Entry> uploads_;
    std::vector<uint8_t> captured_;
    BoxBlur blur_;
    UniformBlend uniform_;
    SDL_Texture* blurTexture_ = nullptr;
    int blurWidth_ = 0;
    int blurHeight_ = 0;
};

}  // namespace engine
