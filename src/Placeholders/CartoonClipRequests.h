#pragma once
#include <vector>

#include "Common/CartoonNames.h"
#include "Common/ClipNames.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class ClipsLoader;

// The clip downloads the placeholder scenes ask for, as the screens they stand in for will: a cartoon asks
// part by part for the clips of each part before it prepares it (one clip for a clip part, the three answer
// clips for a question part, none for a mini-game), each in the foreground; the map fetches the first clips
// quietly in the background.
class CartoonClipRequests {
public:
    // The clips each part of `cartoon` asks for, in play order; parts without clips are left out. Empty for
    // a name without parts.
    static std::vector<std::vector<ClipNames>> PartClips(CartoonNames cartoon);

    // Asks for each part's clips in turn, until `token` is cancelled.
    static engine::Task<> RequestCartoonClips(ClipsLoader& loader, CartoonNames cartoon, engine::CancellationToken token);
    static engine::Task<> RequestFirstClips(ClipsLoader& loader);
};

}  // namespace app
