#pragma once
#include <SDL_ttf.h>

#include "engine/core/SharedLibrary.h"

// The SDL_ttf functions the engine calls.
#define ENGINE_SDL_TTF(X)            \
    X(TTF_Init)                      \
    X(TTF_Quit)                      \
    X(TTF_OpenFont)                  \
    X(TTF_CloseFont)                 \
    X(TTF_FontHeight)                \
    X(TTF_SetFontWrappedAlign)       \
    X(TTF_SizeUTF8)                  \
    X(TTF_RenderUTF8_Blended_Wrapped)

namespace engine {

// SDL_ttf, loaded when the first text is drawn instead of at process start: it brings in FreeType,
// HarfBuzz and GLib, which the dynamic loader would otherwise map before the first frame. Each member is the
// SDL_ttf function of the same name. Get() loads once per process and is thread-safe; it throws
// LibraryLoadError when the library or a function is missing (a later call tries again). Errors of the
// functions are read with SDL_GetError, as with SDL_ttf linked.
class SdlTtfLibrary {
public:
    static const SdlTtfLibrary& Get();

    SdlTtfLibrary(const SdlTtfLibrary&) = delete;
    SdlTtfLibrary& operator=(const SdlTtfLibrary&) = delete;

#define ENGINE_SDL_TTF_MEMBER(fn) decltype(&::fn) fn = nullptr;
    ENGINE_SDL_TTF(ENGINE_SDL_TTF_MEMBER)
#undef ENGINE_SDL_TTF_MEMBER

private:
    SdlTtfLibrary();
    SharedLibrary library_;
};

// Shorthand for call sites: SdlTtf().TTF_OpenFont(...).
inline const SdlTtfLibrary& SdlTtf() { return SdlTtfLibrary::Get(); }

}  // namespace engine
