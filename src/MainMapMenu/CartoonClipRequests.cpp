/*
 * Passes the loader its own list of first clips and awaits the load.
 */
#include "MainMapMenu/CartoonClipRequests.h"

#include "Services/VideoPlaying/ClipsLoader.h"

namespace app {

engine::Task<> CartoonClipRequests::RequestFirstClips(ClipsLoader& loader) {
    co_await loader.LoadClip(ClipsLoader::FirstClips(), true);
}

}  // namespace app
