/*
 * Fills the function pointers from one macro list when the library object is first built, then
 * starts PNG support through the IMG_Init pointer just resolved.
 */
#include "engine/render/SdlImageLibrary.h"

#include <string>

namespace engine {

SdlImageLibrary::SdlImageLibrary() : library_("SDL_image", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"}) {
#define ENGINE_SDL_IMAGE_RESOLVE(fn) library_.Resolve(fn, #fn);
    ENGINE_SDL_IMAGE(ENGINE_SDL_IMAGE_RESOLVE)
#undef ENGINE_SDL_IMAGE_RESOLVE
    IMG_Init(IMG_INIT_PNG);
}

const SdlImageLibrary& SdlImageLibrary::Get() {
    static const SdlImageLibrary library;
    return library;
}

}  // namespace engine
