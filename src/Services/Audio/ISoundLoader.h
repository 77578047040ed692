#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/tasks/Task.h"

namespace app {

// Loads a sound by its key ("MenuBack", "Flowers1_UK"); the task fails when no sound has the key. Loaded
// sounds stay loaded.
class ISoundLoader {
public:
    virtual ~ISoundLoader() = default;
    virtual engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) = 0;
};

}  // namespace app
