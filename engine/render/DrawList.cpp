/*
 * Collects a frame's geometry into flat arrays that refer to each other by index: passes give
 * ranges of batches, batches give ranges of indices, and indices point into one shared vertex
 * array. Every Add call works on the last pass. The triangle calls first ask Unseen, then let
 * BatchFor extend or open a batch, then append. Since ranges are recorded as positions at the end
 * of the arrays, the order of calls is the order of drawing.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A margin of a pixel beyond the clip keeps every triangle a renderer could still touch.
bool OutsideClip(const Rect& clip, float x0, float y0, float x1, float y1) {
    return x1 < clip.x - 1.0f || y1 < clip.y - 1.0f || x0 > clip.x + clip.width + 1.0f ||
           y0 > clip.y + clip.height + 1.0f;
}

}  // namespace

// Tests the bounding box of all the vertices, so a shape is kept or dropped whole. It may open the
// default pass through CurrentPass.
bool DrawList::Unseen(std::span<const SDL_Vertex> vertices) {
    if (vertices.empty()) return true;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    bool anyAlpha = false;
    for (const SDL_Vertex& v : vertices) {
        anyAlpha |= v.color.a != 0;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // NaN corners compare false everywhere: such a quad is left to the renderer, as before.
    return !anyAlpha || OutsideClip(CurrentPass().clip, x0, y0, x1, y1);
}

// Clearing a vector keeps its capacity, so a list reused each frame soon stops allocating.
void DrawList::Reset() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    passes_.clear();
    blurs_.clear();
}

void DrawList::BeginPass(Rect clip, std::optional<Color> clear) {
    passes_.push_back(Pass{clip, clear, batches_.size(), 0});
}

DrawList::Pass& DrawList::CurrentPass() {
    // Drawing without BeginPass gets a pass that clears nothing and whose clip reaches far right
    // and down from the origin.
    if (passes_.empty()) BeginPass(Rect{0, 0, 1e9f, 1e9f}, std::nullopt);
    return passes_.back();
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
    Pass& pass = CurrentPass();
    // A new pass must not extend the previous pass's batch, and testing batchCount first also
    // keeps back() off an empty vector. The blur test matters because a blur batch has a null
    // texture too and would otherwise take in plain coloured triangles.
    if (pass.batchCount == 0 || batches_.back().texture != texture || batches_.back().blur >= 0) {
        batches_.push_back(Batch{texture, static_cast<int>(indices_.size()), 0, -1});
        ++pass.batchCount;
    }
    return batches_.back();
}

void DrawList::AddBlur(Rect windowRect, float radius) {
    Pass& pass = CurrentPass();
    // The batch has no indices; its blur field is the position the new entry is about to take in
    // blurs_. Later triangles cannot join it, so they are drawn after the blur.
    batches_.push_back(Batch{nullptr, static_cast<int>(indices_.size()), 0, static_cast<int>(blurs_.size())});
    ++pass.batchCount;
    blurs_.push_back(Blur{windowRect, radius});
}

void DrawList::AddQuad(const Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color) {
    SDL_Color c = ToSdl(color);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, SDL_FPoint{uv[i].x, uv[i].y}};
    if (Unseen(quad)) return;
    // Must come before the indices are appended, since a new batch takes the current end of
    // indices_ as its first index.
    Batch& batch = BatchFor(texture);
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
    // Two triangles share the diagonal from corner 0 to corner 2: with base 8 the indices are 8,
    // 9, 10 and 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    batch.indexCount += 6;
}

void DrawList::AddRect(const Texture* texture, const Matrix2D& toWindow, Rect local, Rect uv, Color color,
                       bool flipX, bool flipY) {
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    float x0 = local.x, x1 = local.x + local.width, y0 = local.y, y1 = local.y + local.height;
    auto at = [&](float x, float y) { return toWindow.TransformPoint({x * sx, y * sy}); };
    // Local y runs up while texture rows run down, so the upper edge y1 is paired with v0. A flip
    // moves only the corners; the texture coordinates stay with them, which mirrors the picture.
    const Vector2 corners[4] = {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    AddQuad(texture, corners, uvs, color);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    if (Unseen(vertices)) return;
    Batch& batch = BatchFor(texture);
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // The caller's indices count from its own first vertex, so they are shifted to where its
    // vertices landed.
    for (int i : indices) indices_.push_back(base + i);
    batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace engine

namespace engine {

namespace {

// SDL_Vertex is a plain C struct without an equality operator, so its fields are compared one by
// one.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

// Equal lists have the same contents in the same order. Textures are compared by pointer, so a
// change to the pixels inside one does not make lists differ.
bool DrawList::operator==(const DrawList& other) const {
    auto samePass = [](const Pass& a, const Pass& b) {
        return a.clip == b.clip && a.clear == b.clear && a.firstBatch == b.firstBatch && a.batchCount == b.batchCount;
    };
    auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
               a.blur == b.blur;
    };
    auto sameBlur = [](const Blur& a, const Blur& b) { return a.rect == b.rect && a.radius == b.radius; };
    // The four-iterator form of std::equal also returns false when the lengths differ, so neither
    // list is read past its end.
    return indices_ == other.indices_ &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(), SameVertex) &&
           std::equal(batches_.begin(), batches_.end(), other.batches_.begin(), other.batches_.end(), sameBatch) &&
           std::equal(passes_.begin(), passes_.end(), other.passes_.begin(), other.passes_.end(), samePass) &&
           std::equal(blurs_.begin(), blurs_.end(), other.blurs_.begin(), other.blurs_.end(), sameBlur);
}

}  // namespace engine
