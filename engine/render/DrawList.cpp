#include "engine/render/DrawList.h"

namespace engine {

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
    if (passes_.empty()) BeginPass(Rect{0, 0, 1e9f, 1e9f}, std::nullopt);
    return passes_.back();
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
    Pass& pass = CurrentPass();
    if (pass.batchCount == 0 || batches_.back().texture != texture || batches_.back().blur >= 0) {
        batches_.push_back(Batch{texture, static_cast<int>(indices_.size()), 0, -1});
        ++pass.batchCount;
    }
    return batches_.back();
}

void DrawList::AddBlur(Rect windowRect, float radius) {
    Pass& pass = CurrentPass();
    batches_.push_back(Batch{nullptr, static_cast<int>(indices_.size()), 0, static_cast<int>(blurs_.size())});
    ++pass.batchCount;
    blurs_.push_back(Blur{windowRect, radius});
}

void DrawList::AddQuad(const Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color) {
    Batch& batch = BatchFor(texture);
    int base = static_cast<int>(vertices_.size());
    SDL_Color c = ToSdl(color);
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, SDL_FPoint{uv[i].x, uv[i].y}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    batch.indexCount += 6;
}

void DrawList::AddRect(const Texture* texture, const Matrix2D& toWindow, Rect local, Rect uv, Color color,
                       bool flipX, bool flipY) {
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    float x0 = local.x, x1 = local.x + local.width, y0 = local.y, y1 = local.y + local.height;
    auto at = [&](float x, float y) { return toWindow.TransformPoint({x * sx, y * sy}); };
    const Vector2 corners[4] = {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    AddQuad(texture, corners, uvs, color);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    Batch& batch = BatchFor(texture);
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace engine
