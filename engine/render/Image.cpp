/*
 * Turns the image into draw list entries in window pixels. Emit joins the object's world matrix
 * with toWindow, adds the blur step if the material asks for one, and then adds either one
 * rectangle cut to the fill amount or, for a radial fill, a fan of triangles. Sprite and texture
 * part are chosen once for the rectangle, and cutting both by the same share keeps the picture
 * unstretched.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite_) SetSize(sprite_.Size());
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::EmitBlur(DrawList& list, const Matrix2D& toWindow, const Matrix2D& m) const {
    const auto& material = GetMaterial();
    float size = material ? material->GetFloat(Material::BlurSize) : 0.0f;
    if (size <= 0.0f) return;
    // The radius is a world length, so it follows the camera's zoom and the window's scale alike.
    float radius = size * Material::BlurUnitsPerSize * std::sqrt(std::abs(toWindow.Determinant()));
    // The blur covers the whole rectangle, whatever the fill amount.
    Rect local = LocalRect();
    // All four corners are needed because under rotation any of them can be the outermost; the
    // huge start values give way to the first corner.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vector2 p : {local.Min(), local.Max(), Vector2{local.x, local.y + local.height},
                      Vector2{local.x + local.width, local.y}}) {
        Vector2 w = m.TransformPoint(p);
        mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
        mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
    }
    list.AddBlur(Rect::FromMinMax(mn, mx), radius);
}

void Image::Emit(DrawList& list, const Matrix2D& toWindow) const {
    Matrix2D m = toWindow * GetTransform().WorldMatrix();
    // Comes before the image's own triangles, or the image itself would be blurred.
    EmitBlur(list, toWindow, m);
    Rect local = LocalRect();
    Rect uv = sprite_ ? sprite_.UvRect() : Rect{0, 0, 1, 1};
    const Texture* tex = sprite_ ? sprite_.GetTexture().get() : nullptr;
    switch (fill_) {
        case Fill::None:
            break;
        case Fill::Horizontal:
            local.width *= fillAmount_;
            uv.width *= fillAmount_;
            break;
        case Fill::Vertical: {
            // Fills from the bottom; texture rows run top-down, so keep the lower part of the uv.
            float cut = uv.height * (1.0f - fillAmount_);
            local.height *= fillAmount_;
            // With a fill of 0.25 and a uv from 0 to 1, cut is 0.75, leaving the rows from 0.75 to
            // 1.
            uv.y += cut;
            uv.height -= cut;
            break;
        }
        case Fill::Radial360:
            EmitRadial(list, m, local, uv);
            return;
    }
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    list.AddRect(tex, m, local, uv, GetColor());
}

void Image::EmitRadial(DrawList& list, const Matrix2D& m, Rect local, Rect uv) const {
    if (fillAmount_ <= 0.0f) return;
    constexpr float Pi = 3.14159265358979f;
    Vector2 c = local.Center();
    float hw = local.width / 2, hh = local.height / 2;
    // Angles run clockwise from twelve o'clock; the boundary between two corners is straight, so a fan
    // through the corners the sweep passes is exact.
    auto boundary = [&](float a) {
        // Sine for x and cosine for y make angle 0 point up and growing angles turn clockwise.
        Vector2 d{std::sin(a), std::cos(a)};
        // The distances along d to a vertical and a horizontal side; the nearer one is where the
        // ray leaves the rectangle. A ray almost parallel to a side gets a huge distance, so the
        // other side decides.
        float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e9f;
        float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e9f;
        return c + d * std::min(tx, ty);
    };
    // The angle of the top-right corner, 45 degrees for a square; the other three follow by
    // symmetry.
    float corner = std::atan2(hw, hh);
    float sweep = fillAmount_ * 2 * Pi;
    std::vector<float> angles{0.0f};
    for (float k : {corner, Pi - corner, Pi + corner, 2 * Pi - corner}) {
        if (k < sweep) angles.push_back(k);
    }
    // A square filled to 0.5 has a sweep of 180 degrees and angles 0, 45, 135 and 180, which make
    // three triangles.
    angles.push_back(sweep);
    SDL_Color col = DrawList::ToSdl(GetColor());
    auto vertex = [&](Vector2 p) {
        Vector2 w = m.TransformPoint(p);
        float u = uv.x + (p.x - local.x) / local.width * uv.width;
        float v = uv.y + (1.0f - (p.y - local.y) / local.height) * uv.height;
        return SDL_Vertex{SDL_FPoint{w.x, w.y}, col, SDL_FPoint{u, v}};
    };
    std::vector<SDL_Vertex> verts{vertex(c)};
    std::vector<int> idx;
    for (size_t i = 0; i < angles.size(); ++i) {
        Vector2 p = boundary(angles[i]);
        // Mirrored before the texture coordinates are worked out, so the sweep turns the other way
        // but the picture does not.
        if (!clockwise_) p.x = 2 * c.x - p.x;
        verts.push_back(vertex(p));
        // Vertex 0 is the centre and angle i sits at vertex i + 1, so this triangle joins the
        // centre to the previous and current edge points.
        if (i > 0) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    list.AddTriangles(sprite_ ? sprite_.GetTexture().get() : nullptr, verts, idx);
}

}  // namespace engine
