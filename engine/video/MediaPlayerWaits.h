#pragma once
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

class MediaPlayer;

// Waits on a MediaPlayer for tasks. The player's events only set flags that the wait reads once per frame;
// the player is read only while it lives, so a wait may outlive it. Each wait ends with:
// - MediaFailure when the player has failed (raised Error) before the awaited event;
// - OperationCanceled when the token is cancelled or the player is destroyed first.

// The next FirstFrameReady, raised by the Open just made: call it right after Open.
Task<> WaitFirstFrame(MediaPlayer& player, CancellationToken token = {});
// IsFinished(); at once when the clip has already ended.
Task<> WaitFinished(MediaPlayer& player, CancellationToken token = {});

}  // namespace engine
