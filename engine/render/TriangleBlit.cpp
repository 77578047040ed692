/*
 * Fills a triangle row by row from a picture, using integer arithmetic for coverage and texel
 * choice. BlitTriangle turns the corners into three edge functions that are zero or more inside
 * the triangle. NarrowToEdge cuts each row to the span where all three hold, and the same three
 * values then serve as weights for the texel coordinates, which Divider divides by the area. Each
 * texel is tinted, multiplied by its alpha and blended over the output.
 */
#include "engine/render/TriangleBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// Corners are kept in half pixels, so that a pixel's centre is a whole point.
constexpr int Bits = 1;

struct Point {
    int x, y;
};

// Twice the signed area of the triangle a, b, c. With y pointing down it is positive when the
// corners run clockwise: (0,0), (2,0), (0,2) gives 4.
int Cross(const Point& a, const Point& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Tells whether the edge from a to b owns the pixel centres lying exactly on it. Clockwise, a top
// edge runs right and a left edge runs up; the other winding reverses both. Two triangles sharing
// an edge therefore draw its pixels once.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// n / d truncated, as C divides, for a positive d fixed over the triangle: a multiply where n fits 32 bits.
struct Divider {
    int64_t d;
    uint32_t reciprocal;
    // For an area of 1 the reciprocal would be 2^32, which does not fit, so 0 selects the plain
    // division.
    explicit Divider(int area) : d(area), reciprocal(area > 1 ? static_cast<uint32_t>((uint64_t{1} << 32) / static_cast<uint32_t>(area)) : 0) {}
    int operator()(int64_t n) const {
        if (reciprocal != 0 && n >= 0 && n <= UINT32_MAX) {
            auto u = static_cast<uint32_t>(n);
            auto q = static_cast<uint32_t>((uint64_t{u} * reciprocal) >> 32);
            // The rounded-down reciprocal can leave q one too small, which the remainder shows.
            // For d = 12 the reciprocal is 357913941, so n = 24 first gives q = 1; the remainder
            // 12 is not below d, and the result becomes 2.
            return static_cast<int>(q + (u - q * static_cast<uint32_t>(d) >= static_cast<uint32_t>(d) ? 1 : 0));
        }
        return static_cast<int>(n / d);
    }
};

// Rounds towards minus infinity, where C rounds towards zero: -5 / 2 gives -3, not -2. b must be
// positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The pixels x in [first, last] of a row where an edge function row + x * step stays at or above `least`.
void NarrowToEdge(int64_t row, int64_t step, int64_t least, int64_t& first, int64_t& last) {
    // A rising edge bounds the span on the left, and negating the floor rounds up. With row -5,
    // step 2 and least 0, first becomes 3, where the value is 1; at x = 2 it is still -1.
    if (step > 0) {
        first = std::max(first, -FloorDiv(row - least, step));
    } else if (step < 0) {
        last = std::min(last, FloorDiv(row - least, -step));
    } else if (row < least) {
        // A level edge has one value for the whole row, so the row is either kept or emptied.
        last = first - 1;
    }
}

}  // namespace

void BlitTriangle(const SDL_Surface* picture, const SDL_Vertex (&corners)[3], SDL_Color tint, SDL_Surface* out,
                  const SDL_Rect& clip) {
    Point d[3], s[3];
    for (int i = 0; i < 3; ++i) {
        // The cast drops the fraction before doubling: 10.7 becomes pixel 10, stored as 20.
        d[i] = {static_cast<int>(corners[i].position.x) << Bits, static_cast<int>(corners[i].position.y) << Bits};
        s[i] = {static_cast<int>(corners[i].tex_coord.x * static_cast<float>(picture->w)),
                static_cast<int>(corners[i].tex_coord.y * static_cast<float>(picture->h))};
    }
    int area = Cross(d[0], d[1], d[2].x, d[2].y);
    // Corners in one line cover no pixel, and the area is a divisor further down.
    if (area == 0) return;
    int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    // The far column and row are left out: corners at x = 10 and x = 14 cover pixels 10 to 13, a
    // width of 4.
    SDL_Rect box{minX >> Bits, minY >> Bits, (maxX - minX) >> Bits, (maxY - minY) >> Bits};
    // Texel coordinates reach the picture's far edge at most: that edge's texels are the last ones inside.
    int sMinX = std::min({s[0].x, s[1].x, s[2].x}), sMaxX = std::max({s[0].x, s[1].x, s[2].x});
    int sMinY = std::min({s[0].y, s[1].y, s[2].y}), sMaxY = std::max({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
        // Texels 0 to 64 become 0 to 63. A triangle whose corners share one column keeps it, as
        // there is no far edge to pull in.
        if (sMaxX > sMinX && p.x == sMaxX) --p.x;
        if (sMaxY > sMinY && p.y == sMaxY) --p.y;
    }
    SDL_Rect whole{0, 0, out->w, out->h}, area1, drawn;
    SDL_IntersectRect(&box, &whole, &area1);
    if (!SDL_IntersectRect(&area1, &clip, &drawn)) return;

    bool clockwise = area > 0;
    area = std::abs(area);
    // What each edge function gains per pixel to the right (dx) and per row down (dy). A pixel is
    // two half-pixel units wide, hence the shift.
    int dx0 = (d[1].y - d[2].y) << Bits, dx1 = (d[2].y - d[0].y) << Bits, dx2 = (d[0].y - d[1].y) << Bits;
    int dy0 = (d[2].x - d[1].x) << Bits, dy1 = (d[0].x - d[2].x) << Bits, dy2 = (d[1].x - d[0].x) << Bits;
    // The centre of the first pixel: column 10 gives 21 in half pixels.
    int px = (drawn.x << Bits) + (1 << Bits) / 2, py = (drawn.y << Bits) + (1 << Bits) / 2;
    int row0 = Cross(d[1], d[2], px, py), row1 = Cross(d[2], d[0], px, py), row2 = Cross(d[0], d[1], px, py);
    // Negating everything for the other winding makes inside mean zero or more in both cases.
    if (!clockwise) {
        dx0 = -dx0, dx1 = -dx1, dx2 = -dx2, dy0 = -dy0, dy1 = -dy1, dy2 = -dy2;
        row0 = -row0, row1 = -row1, row2 = -row2;
    }
    // An edge that does not own its pixels gets -1, so the value must reach 1 instead of 0 there.
    int bias0 = TopLeft(d[1], d[2], clockwise) ? 0 : -1;
    int bias1 = TopLeft(d[2], d[0], clockwise) ? 0 : -1;
    int bias2 = TopLeft(d[0], d[1], clockwise) ? 0 : -1;
    // The three weights add up to the area, so the third is replaced by area - w0 - w1. That
    // leaves two products per coordinate and a constant. The 64-bit types keep the products from
    // overflowing an int.
    int64_t su0 = s[0].x - s[2].x, su1 = s[1].x - s[2].x, sv0 = s[0].y - s[2].y, sv1 = s[1].y - s[2].y;
    int64_t su2 = int64_t{s[2].x} * area, sv2 = int64_t{s[2].y} * area;
    Divider divide(area);

    const bool modulateColor = tint.r != 255 || tint.g != 255 || tint.b != 255, modulateAlpha = tint.a != 255;
    const bool keepsAlpha = out->format->format == SDL_PIXELFORMAT_ARGB8888;
    const auto* texels = static_cast<const uint8_t*>(picture->pixels);
    for (int y = 0; y < drawn.h; ++y, row0 += dy0, row1 += dy1, row2 += dy2) {
        auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                              static_cast<size_t>(drawn.y + y) * out->pitch) + drawn.x;
        // Only the row's span inside all three edges is visited: the same pixels as testing each one.
        int64_t first = 0, last = drawn.w - 1;
        NarrowToEdge(row0, dx0, -bias0, first, last);
        NarrowToEdge(row1, dx1, -bias1, first, last);
        NarrowToEdge(row2, dx2, -bias2, first, last);
        int x0 = static_cast<int>(first);
        int w0 = row0 + x0 * dx0, w1 = row1 + x0 * dx1, w2 = row2 + x0 * dx2;
        for (int x = x0; x <= last; ++x, w0 += dx0, w1 += dx1, w2 += dx2) {
            // The clamp keeps the read inside the picture when texture coordinates lie outside 0
            // to 1.
            int u = std::clamp(divide(w0 * su0 + w1 * su1 + su2), 0, picture->w - 1);
            int v = std::clamp(divide(w0 * sv0 + w1 * sv1 + sv2), 0, picture->h - 1);
            const uint8_t* t = texels + static_cast<size_t>(v) * picture->pitch + 4 * static_cast<size_t>(u);
            uint32_t r = t[0], g = t[1], b = t[2], a = t[3];
            if (modulateColor) r = r * tint.r / 255, g = g * tint.g / 255, b = b * tint.b / 255;
            if (modulateAlpha) a = a * tint.a / 255;
            // Colour is multiplied by alpha first, and the blend below adds what the output keeps.
            // Red 200 at alpha 128 gives 100; over 50 the output keeps 127 * 50 / 255 = 24, making
            // 124. Each division truncates, so merging them would change pixels.
            if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
            uint32_t p = o[x], keep = 255 - a;
            uint32_t dr = r + keep * ((p >> 16) & 0xFF) / 255, dg = g + keep * ((p >> 8) & 0xFF) / 255,
                     db = b + keep * (p & 0xFF) / 255;
            uint32_t da = keepsAlpha ? a + keep * (p >> 24) / 255 : 0;
            o[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
}

}  // namespace engine
