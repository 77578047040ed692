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

namespace engine {

class Texture;

// Carries out a DrawList with an SDL renderer: either a window's, or SDL's software renderer drawing into a
// surface of its own (no display needed, so tests and headless runs draw the same pictures). Textures are
// uploaded on first use and again when their pixels change; an upload is freed once its texture is gone.
// A blur step reads back the pixels drawn so far in its rectangle (within the pass's clip), blurs them on
// the CPU at a reduced size (BoxBlur) and stretches the result back over the rectangle, so both kinds of
// renderer show the same picture. On a software renderer a texture drawn as one untinted rectangle goes
// straight into the output from a ScaledCopy made at the size drawn, copied when it is opaque and blended
// when not (a see-through one drawn at its own size is left to the renderer): the same pixels as the
// renderer's scaled draw, without scaling the picture again every frame.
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
    std::optional<SDL_Rect> CopyRect(const DrawList& list, const DrawList::Batch& batch, const SDL_Rect& clip) const;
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
    SDL_Texture* blurTexture_ = nullptr;
    int blurWidth_ = 0;
    int blurHeight_ = 0;
};

}  // namespace engine
