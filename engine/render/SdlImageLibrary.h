#pragma once
#include <SDL_image.h>

#include "engine/core/SharedLibrary.h"

// The SDL_image functions the engine calls.
#define ENGINE_SDL_IMAGE(X) \
    X(IMG_Init)             \
    X(IMG_Load)             \
    X(IMG_SavePNG)

namespace engine {

// SDL_image, loaded on first use instead of at process start: it brings in the PNG, JPEG, TIFF and WebP
// libraries and theirs, which the dynamic loader would otherwise map before the first frame (whose art has
// packed copies). Each member is the SDL_image function of the same name. Get() loads once per process,
// sets up the PNG reader (which SDL_image would otherwise do on first use, without a lock) and is
// thread-safe; it throws LibraryLoadError when the library or a function is missing (a later call tries
// again). Errors of the functions are read with SDL_GetError, as with SDL_image linked.
class SdlImageLibrary {
public:
    static const SdlImageLibrary& Get();

    SdlImageLibrary(const SdlImageLibrary&) = delete;
    SdlImageLibrary& operator=(const SdlImageLibrary&) = delete;

#define ENGINE_SDL_IMAGE_MEMBER(fn) decltype(&::fn) fn = nullptr;
    ENGINE_SDL_IMAGE(ENGINE_SDL_IMAGE_MEMBER)
#undef ENGINE_SDL_IMAGE_MEMBER

private:
    SdlImageLibrary();
    SharedLibrary library_;
};

// Shorthand for call sites: SdlImage().IMG_Load(...).
inline const SdlImageLibrary& SdlImage() { return SdlImageLibrary::Get(); }

}  // namespace engine
