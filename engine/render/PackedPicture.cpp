/*
 * Packs RGBA32 pixels into bands of byte codes and unpacks them to the same pixels. Encode writes
 * the header, reserves the band table and fills in each size once its band is coded; Decode checks
 * header and table first, then hands the bands to ParallelFor. EncodeBand and DecodeBand each
 * track a previous pixel and a table of 64 seen pixels. These must change in step on both sides,
 * so a change to one function needs its mirror in the other.
 */
#include "engine/render/PackedPicture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

// Layout, all numbers little-endian u32: magic, version, width, height, rows per band, then the byte size
// of every band, then the bands one after another. A band starts from a fresh coder state.
constexpr std::array<uint8_t, 4> Magic{'B', 'L', 'P', 'K'};
// Decode accepts this number alone, so a change to the codes, to Hash or to Pixel's defaults needs
// a new one.
constexpr uint32_t Version = 1;
// The magic counts as a word, so the header takes 4 + 4 * 4 = 20 bytes and the band table starts
// at byte 20.
constexpr size_t HeaderWords = 5;
constexpr int MaxSide = 16384;

// The codes, one byte each and followed by the bytes named:
//   00iiiiii          the pixel last seen with hash i
//   01rrggbb          r, g, b each differ from the previous pixel by -2..1 (stored +2), alpha unchanged
//   10gggggg rrrrbbbb green differs by -32..31 (stored +32), red and blue by green's difference -8..7 (+8)
//   11nnnnnn          the previous pixel again n+1 times (n < 62)
//   11111110 r g b    a new colour, alpha unchanged
//   11111111 r g b a  a new pixel
constexpr uint8_t OpIndex = 0x00, OpDiff = 0x40, OpLuma = 0x80, OpRun = 0xc0, OpRgb = 0xfe, OpRgba = 0xff;
constexpr uint8_t Mask = 0xc0;
// A run of 62 is stored as 61, giving 0xfd; 63 and 64 would give 0xfe and 0xff, which are OpRgb
// and OpRgba.
constexpr int MaxRun = 62;

// The members lie in the byte order of RGBA32, so DecodeBand can store a pixel as one 32-bit word.
// The defaults, opaque black, are what both coders start a band with, as previous pixel and in the
// whole table.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Pixel&) const = default;
};

// The result, 0 to 63, fits the low six bits of an index code. Opaque red gives 765 + 2805 = 3570,
// and 3570 % 64 = 50.
int Hash(const Pixel& p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

[[noreturn]] void Corrupt(const std::string& what) { throw std::runtime_error("Packed picture is corrupt: " + what); }

// Appends the codes for rows y0 up to but not including y1. The rows are coded as one sequence, so
// a run may go on across a row's end.
void EncodeBand(const SDL_Surface& s, int y0, int y1, std::vector<uint8_t>& out) {
    std::array<Pixel, 64> seen{};
    Pixel prev;
    int run = 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            Pixel px{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
            if (px == prev) {
                if (++run == MaxRun) {
                    out.push_back(static_cast<uint8_t>(OpRun | (run - 1)));
                    run = 0;
                }
                continue;
            }
            // The run must go out before this pixel's code, because the decoder repeats whatever
            // pixel it holds at that moment.
            if (run > 0) {
                out.push_back(static_cast<uint8_t>(OpRun | (run - 1)));
                run = 0;
            }
            int h = Hash(px);
            // Different pixels can share a hash, so the whole pixel is compared; on a mismatch the
            // newer one takes the slot.
            if (seen[h] == px) {
                out.push_back(static_cast<uint8_t>(OpIndex | h));
            } else {
                seen[h] = px;
                if (px.a == prev.a) {
                    // Differences wrap at 8 bits: from 255 to 1 is -254, which becomes 2, and the
                    // decoder's 255 + 2 wraps back to 1.
                    int dr = static_cast<int8_t>(px.r - prev.r), dg = static_cast<int8_t>(px.g - prev.g),
                        db = static_cast<int8_t>(px.b - prev.b);
                    int drg = dr - dg, dbg = db - dg;
                    if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                        // Differences of -1, 0 and 1 are stored as 1, 2 and 3, giving 0x5b.
                        out.push_back(static_cast<uint8_t>(OpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
                    } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
                        out.push_back(static_cast<uint8_t>(OpLuma | (dg + 32)));
                        // For red +12, green +10, blue +7 the first byte is 0x80 | 42 = 0xaa, and
                        // the second holds 2 + 8 and -3 + 8, so 0xa5.
                        out.push_back(static_cast<uint8_t>((drg + 8) << 4 | (dbg + 8)));
                    } else {
                        out.insert(out.end(), {OpRgb, px.r, px.g, px.b});
                    }
                } else {
                    out.insert(out.end(), {OpRgba, px.r, px.g, px.b, px.a});
                }
            }
            prev = px;
        }
    }
    if (run > 0) out.push_back(static_cast<uint8_t>(OpRun | (run - 1)));
}

// Decodes one band into `out` (rows of `width` pixels, `pitch` bytes apart), which holds `count` pixels;
// returns the bitwise AND of their alphas.
uint8_t DecodeBand(const uint8_t* in, const uint8_t* end, uint8_t* out, int width, int pitch, size_t count) {
    std::array<Pixel, 64> seen{};
    Pixel px;
    uint8_t alphas = 255;
    size_t written = 0;
    int x = 0;
    uint8_t* row = out;
    auto put = [&](const Pixel& p, size_t n) {
        // Checked before anything is written, so a bad run cannot spill into the next band's rows,
        // which another thread may be filling.
        if (n > count - written) Corrupt("a band holds more pixels than its rows");
        written += n;
        alphas &= p.a;
        uint32_t v;
        std::memcpy(&v, &p, 4);
        while (n > 0) {
            // A run is split at the row's end, since the pitch may be larger than the row's
            // pixels.
            size_t now = std::min<size_t>(n, static_cast<size_t>(width - x));
            uint32_t* dst = reinterpret_cast<uint32_t*>(row) + x;
            for (size_t i = 0; i < now; ++i) dst[i] = v;
            x += static_cast<int>(now);
            n -= now;
            if (x == width) {
                x = 0;
                row += pitch;
            }
        }
    };
    while (written < count) {
        if (in >= end) Corrupt("a band ends early");
        uint8_t op = *in++;
        // The two whole-byte codes are tested before the masked ones, as their top bits are those
        // of a run.
        if (op == OpRgb) {
            if (end - in < 3) Corrupt("a band ends early");
            px.r = in[0], px.g = in[1], px.b = in[2];
            in += 3;
            seen[Hash(px)] = px;
            put(px, 1);
        } else if (op == OpRgba) {
            if (end - in < 4) Corrupt("a band ends early");
            px = {in[0], in[1], in[2], in[3]};
            in += 4;
            seen[Hash(px)] = px;
            put(px, 1);
        } else if ((op & Mask) == OpRun) {
            put(px, static_cast<size_t>((op & 0x3f) + 1));
        } else if ((op & Mask) == OpIndex) {
            // The top two bits are 0 here, so the byte itself is the slot. The table stays as it
            // is, as in the encoder.
            px = seen[op];
            put(px, 1);
        } else if ((op & Mask) == OpDiff) {
            px.r = static_cast<uint8_t>(px.r + ((op >> 4) & 3) - 2);
            px.g = static_cast<uint8_t>(px.g + ((op >> 2) & 3) - 2);
            px.b = static_cast<uint8_t>(px.b + (op & 3) - 2);
            seen[Hash(px)] = px;
            put(px, 1);
        } else {
            if (in >= end) Corrupt("a band ends early");
            int dg = (op & 0x3f) - 32;
            uint8_t rb = *in++;
            px.r = static_cast<uint8_t>(px.r + dg + (rb >> 4) - 8);
            px.g = static_cast<uint8_t>(px.g + dg);
            px.b = static_cast<uint8_t>(px.b + dg + (rb & 0x0f) - 8);
            seen[Hash(px)] = px;
            put(px, 1);
        }
    }
    if (in != end) Corrupt("a band holds more data than its pixels");
    return alphas;
}

}  // namespace

std::vector<uint8_t> PackedPicture::Encode(const SDL_Surface& rgba, int bandRows) {
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32) throw std::invalid_argument("Packing needs RGBA32 pixels");
    if (rgba.w < 1 || rgba.h < 1 || rgba.w > MaxSide || rgba.h > MaxSide)
        throw std::invalid_argument("Cannot pack a picture of " + std::to_string(rgba.w) + "x" + std::to_string(rgba.h));
    if (bandRows < 1) throw std::invalid_argument("A band needs at least one row");
    // Rounds up: 130 rows in bands of 64 make (130 + 63) / 64 = 3 bands, the last of 2 rows.
    int bands = (rgba.h + bandRows - 1) / bandRows;
    std::vector<uint8_t> out(Magic.begin(), Magic.end());
    PutU32(out, Version);
    PutU32(out, static_cast<uint32_t>(rgba.w));
    PutU32(out, static_cast<uint32_t>(rgba.h));
    PutU32(out, static_cast<uint32_t>(bandRows));
    // Kept as an offset, not a pointer, because the vector may reallocate while bands are
    // appended.
    size_t sizes = out.size();
    out.resize(out.size() + 4 * static_cast<size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        size_t start = out.size();
        EncodeBand(rgba, b * bandRows, std::min(rgba.h, (b + 1) * bandRows), out);
        auto n = static_cast<uint32_t>(out.size() - start);
        for (int i = 0; i < 4; ++i) out[sizes + 4 * static_cast<size_t>(b) + i] = static_cast<uint8_t>(n >> (8 * i));
    }
    return out;
}

SurfacePtr PackedPicture::Decode(std::span<const uint8_t> data, int threads, bool* opaque) {
    constexpr size_t header = 4 + 4 * (HeaderWords - 1);
    if (data.size() < header || !std::equal(Magic.begin(), Magic.end(), data.begin())) Corrupt("no header");
    if (GetU32(data.data() + 4) != Version) Corrupt("unknown version");
    uint32_t w = GetU32(data.data() + 8), h = GetU32(data.data() + 12), bandRows = GetU32(data.data() + 16);
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide || bandRows < 1) Corrupt("bad size");
    size_t bands = (h + bandRows - 1) / bandRows;
    if (data.size() < header + 4 * bands) Corrupt("the band table is cut short");
    std::vector<size_t> starts(bands + 1);
    starts[0] = header + 4 * bands;
    for (size_t b = 0; b < bands; ++b) {
        starts[b + 1] = starts[b] + GetU32(data.data() + header + 4 * b);
        if (starts[b + 1] > data.size()) Corrupt("a band runs past the end");
    }
    if (starts[bands] != data.size()) Corrupt("data after the last band");

    SurfacePtr out = CreateRgbaSurfaceForWriting(static_cast<int>(w), static_cast<int>(h));
    // A thread costs about as much to start as decoding this many pixels takes.
    constexpr size_t PixelsPerThread = 256 * 1024;
    // A 1920x1080 picture has 2073600 pixels, so 1 + 7 = 8 threads are useful; one below 262144
    // pixels stays on one.
    size_t useful = 1 + size_t{w} * h / PixelsPerThread;
    // One byte per band, so threads write separate elements and need no lock.
    std::vector<uint8_t> alphas(bands);
    ParallelFor(bands, static_cast<int>(std::min(static_cast<size_t>(std::max(threads, 1)), useful)), [&](size_t b) {
        size_t y0 = b * bandRows, rows = std::min<size_t>(bandRows, h - y0);
        alphas[b] = DecodeBand(data.data() + starts[b], data.data() + starts[b + 1],
                               static_cast<uint8_t*>(out->pixels) + y0 * static_cast<size_t>(out->pitch),
                               static_cast<int>(w), out->pitch, rows * w);
    });
    if (opaque) *opaque = std::all_of(alphas.begin(), alphas.end(), [](uint8_t a) { return a == 255; });
    return out;
}

SurfacePtr PackedPicture::Load(const std::filesystem::path& file, int threads, bool* opaque) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> data;
    if (in) {
        in.seekg(0, std::ios::end);
        auto size = in.tellg();
        in.seekg(0);
        // An empty file leaves the data empty and is refused by Decode for having no header; a
        // failed open or read is caught by the stream check below.
        if (size > 0) {
            data.resize(static_cast<size_t>(size));
            in.read(reinterpret_cast<char*>(data.data()), size);
        }
    }
    if (!in) throw std::runtime_error("Cannot read " + file.string());
    try {
        return Decode(data, threads, opaque);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void PackedPicture::Save(const SDL_Surface& rgba, const std::filesystem::path& file) {
    // Encoding comes before the file is opened, so a surface that Encode refuses leaves an
    // existing file untouched.
    auto data = Encode(rgba);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

std::filesystem::path PackedPicture::CopyOf(const std::filesystem::path& picture) {
    auto copy = picture;
    return copy.replace_extension(".packed");
}

}  // namespace engine
