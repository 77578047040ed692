#pragma once
#include "engine/tasks/Task.h"

namespace app {

class ClipsLoader;

// The clip download the map asks for when it loads: the first clips of the cartoons, quietly in the
// background. (The cartoon scene's parts fetch their own clips.)
class CartoonClipRequests {
public:
    static engine::Task<> RequestFirstClips(ClipsLoader& loader);
};

}  // namespace app
