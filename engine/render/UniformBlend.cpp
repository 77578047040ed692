/*
 * Draws a one-colour picture through lookup tables learnt from SDL's own blitter. UniformPixel
 * tells whether a surface qualifies and gives its pixel, which the caller passes to Blend. Blend
 * gets matching tables from TablesFor, which builds them on first need and keeps a limited number,
 * then replaces each output pixel byte by byte.
 */
#include "engine/render/UniformBlend.h"

#include <stdexcept>

#include "engine/render/SurfacePtr.h"

namespace engine {

namespace {
constexpr size_t MaxTables = 16;
}

std::optional<uint32_t> UniformBlend::UniformPixel(const SDL_Surface* surface) {
    // The size test comes before the first pixel is read, since an empty surface has none.
    if (surface->format->BytesPerPixel != 4 || surface->w < 1 || surface->h < 1) return std::nullopt;
    const uint32_t first = *static_cast<const uint32_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        uint32_t differs = 0;
        // The XOR is zero for an equal pixel and the OR collects any difference, so one test after
        // each row is enough.
        for (int x = 0; x < surface->w; ++x) differs |= row[x] ^ first;
        if (differs) return std::nullopt;
    }
    return first;
}

const UniformBlend::Tables& UniformBlend::TablesFor(SDL_Surface* source, uint32_t pixel, Uint32 outFormat) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceColorMod(source, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(source, &a);
    SDL_GetSurfaceBlendMode(source, &blend);
    // The tables depend on all of these values, so a change of tint, alpha, blend mode or either
    // format needs a new set.
    for (const Tables& t : tables_) {
        if (t.pixel == pixel && t.sourceFormat == source->format->format && t.outFormat == outFormat && t.r == r &&
            t.g == g && t.b == b && t.a == a && t.blend == blend)
            return t;
    }
    SurfacePtr strip(SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, source->format->format));
    SurfacePtr values(SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, outFormat));
    if (!strip || !values) throw std::runtime_error(std::string("Cannot make the blend tables: ") + SDL_GetError());
    auto* s = static_cast<uint32_t*>(strip->pixels);
    auto* v = static_cast<uint32_t*>(values->pixels);
    for (uint32_t i = 0; i < 256; ++i) {
        s[i] = pixel;
        // Puts i into all four bytes, for example 0x80808080 for 128, so a single blit of 256
        // pixels answers every value of every channel.
        v[i] = i * 0x01010101u;
    }
    // The strip is a new surface with settings of its own, so it needs those of the source to
    // blend the same way.
    SDL_SetSurfaceColorMod(strip.get(), r, g, b);
    SDL_SetSurfaceAlphaMod(strip.get(), a);
    SDL_SetSurfaceBlendMode(strip.get(), blend);
    if (SDL_BlitSurface(strip.get(), nullptr, values.get(), nullptr) != 0)
        throw std::runtime_error(std::string("Cannot make the blend tables: ") + SDL_GetError());
    // New sets go to the end, so the first is the oldest made, even if it was used recently.
    // Adding or erasing can move the others, so a returned reference holds only until the next
    // call.
    if (tables_.size() == MaxTables) tables_.erase(tables_.begin());
    Tables& t = tables_.emplace_back();
    t = Tables{pixel, source->format->format, outFormat, r, g, b, a, blend, {}};
    for (int i = 0; i < 256; ++i) {
        for (int c = 0; c < 4; ++c) t.channel[c][i] = static_cast<uint8_t>(v[i] >> (8 * c));
    }
    return t;
}

void UniformBlend::Blend(SDL_Surface* source, uint32_t pixel, SDL_Surface* out, const SDL_Rect& area) {
    const Tables& t = TablesFor(source, pixel, out->format->format);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch);
        for (int x = area.x; x < area.x + area.w; ++x) {
            uint32_t p = row[x];
            // Each byte goes through its own table: 0x00102030 looks up 0x30 in channel 0, 0x20 in
            // channel 1, 0x10 in channel 2 and 0 in channel 3.
            row[x] = t.channel[0][p & 0xFF] | (uint32_t{t.channel[1][(p >> 8) & 0xFF]} << 8) |
                     (uint32_t{t.channel[2][(p >> 16) & 0xFF]} << 16) | (uint32_t{t.channel[3][p >> 24]} << 24);
        }
    }
}

}  // namespace engine
