// Writes the packed copy of a picture (engine/render/PackedPicture.h): pack-picture <in.png> <out.packed>.
// The pixels are those SDL_image decodes the picture to, in RGBA32, as the texture cache would load it.
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/render/PackedPicture.h"
#include "engine/render/SurfacePtr.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack-picture <in.png> <out.packed>\n");
        return 2;
    }
    std::filesystem::path out = argv[2];
    auto tmp = out;
    tmp += ".tmp";
    try {
        engine::SurfacePtr picture(IMG_Load(argv[1]));
        if (!picture) throw std::runtime_error(std::string("cannot read: ") + IMG_GetError());
        engine::SurfacePtr rgba = engine::ToRgba(picture.get());
        engine::PackedPicture::Save(*rgba, tmp);
        // The copy must decode to the same pixels, or the texture cache would show something else.
        engine::SurfacePtr back = engine::PackedPicture::Load(tmp);
        for (int y = 0; y < rgba->h; ++y) {
            if (std::memcmp(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                            static_cast<uint8_t*>(back->pixels) + y * back->pitch, static_cast<size_t>(rgba->w) * 4))
                throw std::runtime_error("the packed copy decodes to other pixels");
        }
        std::filesystem::rename(tmp, out);
    } catch (const std::exception& e) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
