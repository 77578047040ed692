#pragma once
#include <string>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// One part of a cartoon: a clip, a question moment or an embedded mini-game. A part is prepared (Preload)
// before it plays; a background preparation fetches quietly and does not insist on a missing download.
// Play reports true to go on with the cartoon, false to stop it. Stop gives back the part's video players;
// Clear forgets what was prepared, so the next play prepares again. Main thread.
class ICartoonPart {
public:
    virtual ~ICartoonPart() = default;

    // The last preparation gave up (no connection, or a clip that cannot be fetched or opened).
    virtual bool IsCancelled() const = 0;
    virtual bool IsReadyToPlay() const = 0;
    virtual std::string PartName() const = 0;
    virtual engine::Task<> Preload(engine::CancellationToken cancellationToken, bool isBackgroundLoading = true) = 0;
    virtual engine::Task<bool> Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void Mute() = 0;
};

}  // namespace app
