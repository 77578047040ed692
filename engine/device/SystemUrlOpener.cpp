/*
 * Passes the URL to SDL and turns a nonzero result into a warning and false.
 */
#include "engine/device/SystemUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SystemUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open a URL: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
