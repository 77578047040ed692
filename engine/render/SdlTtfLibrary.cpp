/*
 * Binds each listed SDL_ttf function by name on first use; TTF_Init is resolved here but not
 * called.
 */
#include "engine/render/SdlTtfLibrary.h"

namespace engine {

SdlTtfLibrary::SdlTtfLibrary() : library_("SDL_ttf", {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}) {
#define ENGINE_SDL_TTF_RESOLVE(fn) library_.Resolve(fn, #fn);
    ENGINE_SDL_TTF(ENGINE_SDL_TTF_RESOLVE)
#undef ENGINE_SDL_TTF_RESOLVE
}

const SdlTtfLibrary& SdlTtfLibrary::Get() {
    static const SdlTtfLibrary library;
    return library;
}

}  // namespace engine
