#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/BoxBlur.h"
#include "engine/render/DrawList.h"
#include "engine/render/SurfacePtr.h"

namespace engine {

class Texture;

// Carries out a DrawList with an SDL renderer: either a window's, or SDL's software renderer drawing into a
// surface of its own (no display needed, so tests and headless runs draw the same pictures). Textures are
// uploaded on first use and again when their pixels change; an upload is freed once its texture is gone.
// A blur step reads back the pixels drawn so far in its rectangle (within the pass's clip), blurs them on
// the CPU at a reduced size (BoxBlur) and stretches the result back over the rectangle, so both kinds of
// renderer show the same picture.
class RenderBackend {
public:
    static std::unique_ptr<RenderBackend> CreateSoftware(int width, int height);
    static std::unique_ptr<RenderBackend> CreateForWindow(SDL_Window* window, bool vsync = true);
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

    SDL_Renderer* Sdl() const { return renderer_; }
    size_t UploadCount() const { return uploads_.size(); }

private:
    RenderBackend(SDL_Renderer* renderer, SurfacePtr target);
    SDL_Texture* Upload(const Texture& texture);
    void DropReleased();
    void DrawBlur(const DrawList::Blur& blur, const SDL_Rect& clip);
    SDL_Texture* BlurTexture(int width, int height);

    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture;
        uint64_t version;
    };
    SDL_Renderer* renderer_;
    SurfacePtr target_;
    std::unordered_map<const Texture*, Entry> uploads_;
    std::vector<uint8_t> captured_;
    BoxBlur blur_;
    SDL_Texture* blurTexture_ = nullptr;
    int blurWidth_ = 0;
    int blurHeight_ = 0;
};

}  // namespace engine
