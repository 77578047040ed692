#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/tasks/Task.h"

namespace app {

// Loads a sound by its key ("MenuBack", "Flowers1_UK"); the task fails when no sound has the key. Loaded
// sounds stay loaded until released.
class ISoundLoader {
public:
    virtual ~ISoundLoader() = default;
    virtual engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) = 0;
    // Lets go of a loaded sound's data; sounds that hold it keep it until they let go. The next load of the
    // key loads it again.
    virtual void Release(const std::string&) {}
};

}  // namespace app
