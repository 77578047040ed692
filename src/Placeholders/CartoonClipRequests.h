#pragma once
#include "engine/tasks/Task.h"

namespace app {

class ClipsLoader;

// The clip download the placeholder map asks for, as the map it stands in for will: the first clips of the
// cartoons, quietly in the background. (The cartoon scene's parts fetch their own clips.)
class CartoonClipRequests {
public:
    static engine::Task<> RequestFirstClips(ClipsLoader& loader);
};

}  // namespace app
