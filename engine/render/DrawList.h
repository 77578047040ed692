#pragma once
#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture;

// What one frame draws, in window pixels, built by the engine and carried out by a back end: passes (one per
// camera: a clip rectangle and an optional clear) each holding batches of indexed triangles. Consecutive
// triangles with the same texture share one batch, so a back end issues one geometry call per batch. A null
// texture draws plain colour. Textures must outlive the list's submission. What cannot be seen is left out
// as it is added: triangles whose every vertex has alpha 0, and triangles wholly outside the pass's clip. A blur step is a batch of its
// own, between the triangles drawn before and after it: it blurs what is already drawn in its rectangle.
class DrawList {
public:
    struct Batch {
        const Texture* texture;
        int firstIndex;
        int indexCount;
        int blur;  // index into Blurs(), or -1 for triangles
    };
    // A rectangle of window pixels whose drawn picture is blurred, with a radius in window pixels.
    struct Blur {
        Rect rect;
        float radius;
    };
    struct Pass {
        Rect clip;
        std::optional<Color> clear;
        size_t firstBatch;
        size_t batchCount;
    };

    void Reset();
    void BeginPass(Rect clip, std::optional<Color> clear);
    // Corners in drawing order around the quad (top-left, top-right, bottom-right, bottom-left of the
    // picture) with their texture coordinates.
    void AddQuad(const Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color);
    // A local rectangle mapped by `toWindow`; `uv` gives the texture part (x, y = its top-left). A flip mirrors
    // the rectangle about the local origin.
    void AddRect(const Texture* texture, const Matrix2D& toWindow, Rect local, Rect uv, Color color,
                 bool flipX = false, bool flipY = false);
    void AddTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void AddBlur(Rect windowRect, float radius);

    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<Pass>& Passes() const { return passes_; }
    const std::vector<Blur>& Blurs() const { return blurs_; }
    size_t TriangleCount() const { return indices_.size() / 3; }

    static SDL_Color ToSdl(Color c) {
        return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    }

    bool operator==(const DrawList& other) const;

private:
    // Whether triangles over these vertices would change no pixel of the current pass.
    bool Unseen(std::span<const SDL_Vertex> vertices);
    Pass& CurrentPass();
    Batch& BatchFor(const Texture* texture);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Pass> passes_;
    std::vector<Blur> blurs_;
};

}  // namespace engine
